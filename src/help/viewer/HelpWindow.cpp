/*
 * Ties the navigation panes, the page browser and the find bar to one help file that the window
 * owns. A topic or search hit goes through showTarget to the browser, whose sourceChanged signal
 * brings control to pageShown; links and history steps arrive there too, so marks, contents
 * selection and title are updated in one place. setHelpFile swaps the file and refills the panes,
 * but loads no page: showStart or a choice in a pane does that. The browser only borrows the file,
 * so its pointer must follow each change of owner.
 */
#include "HelpWindow.h"

#include "ContentsPane.h"
#include "FindBar.h"
#include "IndexPane.h"
#include "SearchPane.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace vesk {
namespace {

constexpr int kZoomOutLimit = -4;
constexpr int kZoomInLimit = 8;

const QString kBoxTitle = QStringLiteral(" Pomoć");

// A key given twice to one action makes Qt take it as ambiguous and do nothing.
QList<QKeySequence> distinctKeys(const QList<QKeySequence>& keys) {
    QList<QKeySequence> distinct;
    for (const QKeySequence& key : keys) {
        // A standard key can have no binding on a platform, which gives an empty sequence. Where
        // ZoomIn is Ctrl++, the list Ctrl++, Ctrl+=, ZoomIn comes down to the first two.
        if (!key.isEmpty() && !distinct.contains(key))
            distinct.append(key);
    }
    return distinct;
}

} // namespace

// The find bar takes the browser by reference, so m_browser must stay declared before m_findBar in
// the class: members are initialised in that order.
HelpWindow::HelpWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_browser(new HelpBrowser(this))
    , m_findBar(new FindBar(*m_browser, this))
    , m_panes(new QTabWidget(this))
    , m_contents(new ContentsPane(this))
    , m_index(new IndexPane(this))
    , m_search(new SearchPane(
          [this](int& unreadable) {
              // Runs at the first search, not here, and so reads whichever file the window holds
              // by then. Without a file the search is an empty one.
              return m_file ? chm::PageSearch::fromHelpFile(*m_file, &unreadable)
                            : chm::PageSearch();
          },
          this)) {
    m_panes->addTab(m_contents, QStringLiteral("Sadržaj"));
    m_panes->addTab(m_index, QStringLiteral("Kazalo"));
    m_panes->addTab(m_search, QStringLiteral("Pretraživanje"));

    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(m_browser, 1);
    pageLayout->addWidget(m_findBar);
    m_findBar->hide();

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_panes);
    splitter->addWidget(page);
    // Only the page side takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 740});
    setCentralWidget(splitter);

    buildActions();
    // The first call creates the status bar, so it has its place before there is a message to
    // show.
    statusBar();

    // Connected before any page is loaded, so the first page also passes through pageShown.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    connect(m_contents, &ContentsPane::topicChosen, this,
            [this](const chm::ArchiveTarget& target) { showTarget(target); });
    connect(m_index, &IndexPane::topicChosen, this,
            [this](const chm::ArchiveTarget& target) { showTarget(target); });
    connect(m_search, &SearchPane::hitChosen, this,
            [this](const QString& path, const QStringList& terms) {
                showTarget(chm::ArchiveTarget{path, {}}, terms);
            });
    // Installed on the application because a mouse press goes to the child widget under the
    // pointer, not to the window; eventFilter therefore sees other windows' events too and must
    // sort them out.
    qApp->installEventFilter(this);

    setWindowTitle(QStringLiteral("Pomoć"));
    placeHelpWindow(*this);
}

HelpWindow::HelpWindow(std::unique_ptr<chm::ChmHelpFile> file, const QString& fileLabel,
                       QWidget* parent)
    : HelpWindow(parent) {
    setHelpFile(std::move(file), fileLabel);
}

HelpWindow::~HelpWindow() {
    // The filter uses m_browser, so it is taken off before the window comes apart. The members,
    // m_file among them, are destroyed before the base class deletes the child widgets; hence the
    // browser must let go of the file here.
    qApp->removeEventFilter(this);
    // The browser reads the file while it is taken down.
    m_browser->setHelpFile(nullptr);
}

void HelpWindow::buildActions() {
    auto* toolBar = addToolBar(QStringLiteral("Kretanje"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->setMovable(false);
    toolBar->toggleViewAction()->setVisible(false);
    m_back = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                QStringLiteral("Natrag"), m_browser, &QTextBrowser::backward);
    m_back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    // Back and forward start disabled and then follow the browser's own backwardAvailable and
    // forwardAvailable signals, connected at the end.
    m_back->setEnabled(false);
    m_forward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                   QStringLiteral("Naprijed"), m_browser, &QTextBrowser::forward);
    m_forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    m_forward->setEnabled(false);
    m_home =
        toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Početna"),
                           this, [this] { showStart(std::nullopt); });
    m_home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    toolBar->addSeparator();
    m_zoomIn = toolBar->addAction(QStringLiteral("Povećaj"), this, [this] { zoom(1); });
    m_zoomIn->setShortcuts(
        distinctKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                      QKeySequence(QKeySequence::ZoomIn)}));
    m_zoomOut = toolBar->addAction(QStringLiteral("Smanji"), this, [this] { zoom(-1); });
    m_zoomOut->setShortcuts(distinctKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(QKeySequence::ZoomOut)}));
    m_zoomReset = new QAction(QStringLiteral("Izvorna veličina"), this);
    m_zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // Undoes the steps made so far: at 3 steps this is zoom(-3), which ends at 0.
    connect(m_zoomReset, &QAction::triggered, this, [this] { zoom(-m_zoomSteps); });
    // The action is on no tool bar or menu, and a shortcut works only when its action belongs to a
    // widget; the close action below is added for the same reason.
    addAction(m_zoomReset);
    toolBar->addSeparator();
    // Qt's own style has no printer picture; the desktop's icon theme may have one.
    m_print = toolBar->addAction(QIcon::fromTheme(QStringLiteral("document-print")),
                                 QStringLiteral("Ispiši"), this, &HelpWindow::choosePrinter);
    m_print->setShortcut(QKeySequence::Print);
    m_find = toolBar->addAction(QStringLiteral("Traži na stranici"), m_findBar, &FindBar::open);
    m_find->setShortcut(QKeySequence::Find);

    m_copy = new QAction(QStringLiteral("Kopiraj"), this);
    m_copy->setShortcut(QKeySequence::Copy);
    // With this context, and the action added to the browser alone, the shortcut acts only while
    // the page has the focus. Ctrl+C and Ctrl+A in the filter, search and find boxes remain the
    // boxes' own. The same holds for m_selectAll.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_copy->setEnabled(false);
    connect(m_copy, &QAction::triggered, m_browser, &QTextBrowser::copy);
    connect(m_browser, &QTextBrowser::copyAvailable, m_copy, &QAction::setEnabled);
    m_selectAll = new QAction(QStringLiteral("Odaberi sve"), this);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    m_selectAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_selectAll, &QAction::triggered, m_browser, &QTextBrowser::selectAll);

    // The page's own menu: these actions, in Croatian whatever Qt's language.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* secondSeparator = new QAction(this);
    secondSeparator->setSeparator(true);
    m_browser->addActions(
        {m_back, m_forward, separator, m_copy, m_selectAll, secondSeparator, m_find, m_print});
    m_browser->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* closeAction = new QAction(QStringLiteral("Zatvori"), this);
    closeAction->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    connect(closeAction, &QAction::triggered, this, [this] {
        // Escape closes only the find bar while the focus is inside it; with the focus elsewhere
        // the same key closes the window, even if the bar is showing.
        if (m_findBar->isVisible() && m_findBar->isAncestorOf(QApplication::focusWidget()))
            m_findBar->dismiss();
        else
            close();
    });
    addAction(closeAction);

    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
}

void HelpWindow::setHelpFile(std::unique_ptr<chm::ChmHelpFile> file, const QString& fileLabel) {
    // The assignment destroys the previous file, so the browser must get the new pointer straight
    // after it, before anything can make it load.
    m_file = std::move(file);
    m_browser->setHelpFile(m_file.get());
    // A title of blanks alone counts as none, and the label is used.
    m_fileTitle =
        m_file && !m_file->title().trimmed().isEmpty() ? m_file->title().trimmed() : fileLabel;
    m_contents->setEntries(m_file ? m_file->contents() : QList<chm::SitemapEntry>());
    m_index->setEntries(m_file ? m_file->index() : QList<chm::SitemapEntry>());
    // Drops the pages read from the previous file; otherwise the next search would list hits from
    // it.
    m_search->reset();
    // These counts are of the items just filled in, so both setEntries calls must come first.
    m_panes->setTabEnabled(m_panes->indexOf(m_contents), m_contents->topLevelItemCount() > 0);
    m_panes->setTabEnabled(m_panes->indexOf(m_index), m_index->keywords()->topLevelItemCount() > 0);
    m_panes->setTabEnabled(m_panes->indexOf(m_search), m_file != nullptr);
    // Selects the first pane that has something to offer: a file with an index but no contents
    // opens on the index. Without a file all three are disabled and the loop selects nothing.
    for (int tab = 0; tab < m_panes->count(); ++tab) {
        if (m_panes->isTabEnabled(tab)) {
            m_panes->setCurrentIndex(tab);
            break;
        }
    }
    updateTitle();
}

void HelpWindow::showStart(std::optional<quint32> contextId) {
    if (!m_file)
        return;
    const chm::StartPage start = m_file->startPage(contextId);
    showTarget(start.target);
    // Only this branch reads *contextId, so it relies on startPage reporting ContextMissing solely
    // for a call that passed an id.
    if (start.kind == chm::StartKind::ContextMissing)
        statusBar()->showMessage(QStringLiteral("Datoteka pomoći nema stranicu za broj konteksta "
                                                "%1; prikazana je početna stranica.")
                                     .arg(*contextId));
    else
        statusBar()->clearMessage();
}

void HelpWindow::reportOpenFailure(const QString& fileLabel, const QString& text) {
    // Empties the panes and releases the old file before the message takes the page's place.
    setHelpFile(nullptr, fileLabel);
    // Escaping comes before the line breaks are put in; the other way round, the <br> tags would
    // themselves be escaped and shown as text.
    m_browser->setHtml(QStringLiteral("<p>%1</p>")
                           .arg(text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
    // The status bar has a single line, so only the text's first line goes there.
    statusBar()->showMessage(text.section(u'\n', 0, 0));
    if (!isVisible())
        show();
    QMessageBox box(QMessageBox::Critical, kBoxTitle, text, QMessageBox::NoButton, this);
    box.setDefaultButton(box.addButton(QStringLiteral("U redu"), QMessageBox::AcceptRole));
    box.exec();
}

void HelpWindow::printPage(QPrinter& printer) {
    printer.setDocName(windowTitle());
    m_browser->document()->print(&printer);
}

void HelpWindow::choosePrinter() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Ispis stranice"));
    if (dialog.exec() == QDialog::Accepted)
        printPage(printer);
}

void HelpWindow::showTarget(const chm::ArchiveTarget& target, const QStringList& marks) {
    // Stored before setSource, because sourceChanged can call pageShown before setSource returns.
    m_pendingMarks = marks;
    const QUrl url = HelpBrowser::urlFor(target);
    if (url == m_browser->source())
        pageShown(url); // the same page again: no new page, only the marks change
    else
        m_browser->setSource(url);
}

void HelpWindow::pageShown(const QUrl& url) {
    m_browser->markTerms(m_pendingMarks);
    // The marks serve one page only. A link or a step back that follows finds the list empty, and
    // markTerms then removes the old marks.
    m_pendingMarks.clear();
    m_contents->followPage(chm::ArchiveTarget{url.path(QUrl::FullyDecoded), url.fragment()});
    updateTitle();
}

void HelpWindow::updateTitle() {
    const QString page = m_browser->documentTitle().trimmed();
    const QString file = m_fileTitle.isEmpty() ? QStringLiteral("Pomoć") : m_fileTitle;
    // The page "Uvod" of the file "Vodič" gives "Uvod – Vodič"; a page titled just like the file
    // gives that title once.
    setWindowTitle(page.isEmpty() || page == file ? file : page + QStringLiteral(" – ") + file);
}

void HelpWindow::zoom(int steps) {
    // m_zoomSteps counts from the original size and stays between the two limits. At 7, zoom(3) is
    // held at 8, so the browser is enlarged by 1, not 3; passing on the unclamped number would
    // make the count and the real size drift apart, and the reset would miss the original size.
    const int target = std::clamp(m_zoomSteps + steps, kZoomOutLimit, kZoomInLimit);
    if (target > m_zoomSteps)
        m_browser->zoomIn(target - m_zoomSteps);
    else if (target < m_zoomSteps)
        m_browser->zoomOut(m_zoomSteps - target);
    m_zoomSteps = target;
    m_zoomIn->setEnabled(m_zoomSteps < kZoomInLimit);
    m_zoomOut->setEnabled(m_zoomSteps > kZoomOutLimit);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // isWidgetType makes the cast below valid, and comparing window() leaves presses in dialogs
    // and other top-level windows alone.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton) {
            m_browser->backward();
            // True ends the event here, so the widget under the pointer does not handle the press
            // as well.
            return true;
        }
        if (mouse->button() == Qt::ForwardButton) {
            m_browser->forward();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // For a maximized or full-screen window the size it would return to is kept, not the size of
    // the screen.
    rememberHelpWindowSize(isMaximized() || isFullScreen() ? normalGeometry().size() : size());
    QMainWindow::closeEvent(event);
}

} // namespace vesk
