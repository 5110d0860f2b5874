#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// The job file items of "&Datoteka": saving the calculation, saving it under another name,
// opening one and the last few opened or saved; the caption names the file, with a mark
// while the calculation differs from it; closing a changed calculation that has a file
// asks whether to save it first. Saving over a file that another window or program wrote
// since this one opened or saved it asks first too. A .vesk file dropped on the window opens
// as the item does.
namespace vesk {

class Boxes;
class FileDialogs;
class JobDocument;
class MainWindow;
class SettingsStore;
struct CheckedJob;

class JobFileBinding : public QObject {
    Q_OBJECT
public:
    // The dialogs start in `documentsFolder` until a calculation has a file or a recent one.
    JobFileBinding(MainWindow& window, JobDocument& document, Boxes& boxes, FileDialogs& dialogs,
                   SettingsStore& settings, QString programVersion, QString documentsFolder);

    // The commands of the items, also for the tests.
    bool save();
    bool saveAs();
    void openChosen();
    void open(const QString& path);
    // A file named on the command line or dropped on the window: the question about a changed
    // calculation first, then as open().
    void openFromOutside(const QString& path);
    const QStringList& recentFiles() const { return m_recent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString proposedFileName(const QString& folder) const;
    // Accepts a drag of one local .vesk file, and opens it when it is dropped.
    bool takeDrag(QEvent* event);
    void addItems();
    // Writes the calculation into path; a failure says why and leaves the file's name as it was.
    bool saveTo(const QString& path);
    void showRecent();
    void remember(const QString& path);
    void showCaption();
    // Saving over a file written elsewhere since: 0 under another name, 2 over it, else not.
    int askAboutChangedFile();
    // Asks whether to save a changed calculation first: false when the user cancelled.
    bool mayLeaveCalculation();
    bool acceptsDifferences(const CheckedJob& checked, const QString& path);
    void refuse(const QString& title, const QString& text);
    void refuseOpen(const QString& shownPath, const QString& why);

    MainWindow& m_window;
    JobDocument& m_document;
    Boxes& m_boxes;
    FileDialogs& m_dialogs;
    SettingsStore& m_settings;
    QString m_version;
    QString m_documentsFolder;
    QString m_caption; // the caption without a file
    QStringList m_recent;
    QMenu* m_recentMenu = nullptr;
};

} // namespace vesk
