#pragma once

#include "model/HelpViewer.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QProcess;

// The help viewer as separate vesk-help processes, one window per help file:
// a damaged file can end its own viewer, never the calculator.
namespace vesk {

class HelpProcessViewer final : public QObject, public HelpViewer {
public:
    // program: the vesk-help executable; an empty one starts nothing.
    explicit HelpProcessViewer(QString program = locateHelpProgram(), QObject* parent = nullptr);
    ~HelpProcessViewer() override;

    // Opening a file that has a window already replaces that window.
    bool openHelpFile(const QString& path, const QString& topic) override;
    void closeAll() override;

    // Help windows started and not yet seen to end.
    int windowCount() const { return int(m_windows.size()); }

    // VESK_HELP_PROGRAM when set, else vesk-help beside the running program;
    // empty when neither is an executable file.
    static QString locateHelpProgram();

    // vesk-help's arguments: the absolute file path, then "--topic ID" when the
    // topic is a whole number that fits a context id (else the default page).
    static QStringList helpArguments(const QString& path, const QString& topic);

    // A point of the screen help windows open on ("--near X,Y"): the program's window's.
    void setScreenPoint(std::function<QPoint()> point) { m_screenPoint = std::move(point); }

private:
    struct Window {
        QString filePath;
        QProcess* process;
    };

    void close(QProcess* process);
    void reap(QProcess* process);

    QString m_program;
    std::function<QPoint()> m_screenPoint;
    std::vector<Window> m_windows;
};

} // namespace vesk
