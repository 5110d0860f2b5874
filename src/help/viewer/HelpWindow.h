#pragma once

#include "HelpBrowser.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

class QAction;
class QPrinter;
class QTabWidget;

// The help window: the contents, the keyword index and full-text search beside the
// pages of one help file, with back, forward, start page, zoom, print, copy and find
// in the page. Its title is the page's title, then the file's.
namespace vesk {

class ContentsPane;
class FindBar;
class IndexPane;
class SearchPane;

class HelpWindow : public QMainWindow {
public:
    // An empty window, sized for the screen it opens on; setHelpFile fills it.
    explicit HelpWindow(QWidget* parent = nullptr);
    // fileLabel names the file in the title when it has no title of its own.
    HelpWindow(std::unique_ptr<chm::ChmHelpFile> file, const QString& fileLabel,
               QWidget* parent = nullptr);
    ~HelpWindow() override;

    void setHelpFile(std::unique_ptr<chm::ChmHelpFile> file, const QString& fileLabel);

    // The page of a context id; the default page for none, and for an id whose page
    // the file lacks, which the status line then says.
    void showStart(std::optional<quint32> contextId);

    // A file that could not be opened: the window says so, and so does a box over it
    // (modal; it returns when the box is closed).
    void reportOpenFailure(const QString& fileLabel, const QString& text);

    void printPage(QPrinter& printer);

    HelpBrowser* browser() const { return m_browser; }
    QTabWidget* panes() const { return m_panes; }
    ContentsPane* contentsPane() const { return m_contents; }
    IndexPane* indexPane() const { return m_index; }
    SearchPane* searchPane() const { return m_search; }
    FindBar* findBar() const { return m_findBar; }
    QAction* backAction() const { return m_back; }
    QAction* forwardAction() const { return m_forward; }
    QAction* homeAction() const { return m_home; }
    QAction* zoomInAction() const { return m_zoomIn; }
    QAction* zoomOutAction() const { return m_zoomOut; }
    QAction* printAction() const { return m_print; }
    QAction* copyAction() const { return m_copy; }
    QAction* findAction() const { return m_find; }
    int zoomSteps() const { return m_zoomSteps; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void showTarget(const chm::ArchiveTarget& target, const QStringList& marks = {});
    void pageShown(const QUrl& url);
    void updateTitle();
    void zoom(int steps);
    void choosePrinter();

    std::unique_ptr<chm::ChmHelpFile> m_file;
    QString m_fileTitle;
    QStringList m_pendingMarks;
    int m_zoomSteps = 0;
    HelpBrowser* m_browser;
    FindBar* m_findBar;
    QTabWidget* m_panes;
    ContentsPane* m_contents;
    IndexPane* m_index;
    SearchPane* m_search;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_home = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_zoomReset = nullptr;
    QAction* m_print = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_find = nullptr;
};

} // namespace vesk
