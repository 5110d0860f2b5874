#pragma once

#include "HelpBrowser.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class QAction;

// The help window: the pages of one help file with back, forward and contents.
// Its title is the page's title, then the file's.
namespace vesk {

class HelpWindow : public QMainWindow {
public:
    // fileLabel names the file in the title when it has no title of its own.
    HelpWindow(std::unique_ptr<chm::ChmHelpFile> file, const QString& fileLabel,
               QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The page of a context id; the default page for none or an unknown id.
    void showStart(std::optional<quint32> contextId);

    HelpBrowser* browser() const { return m_browser; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }
    QAction* contentsAction() const { return m_contents; }

private:
    void updateTitle();

    std::unique_ptr<chm::ChmHelpFile> m_file;
    QString m_fileTitle;
    HelpBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
    QAction* m_contents;
};

} // namespace vesk
