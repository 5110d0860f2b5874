#include "HelpWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QStyle>
#include <QToolBar>

namespace vesk {

HelpWindow::HelpWindow(std::unique_ptr<chm::ChmHelpFile> file, const QString& fileLabel,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_file(std::move(file))
    , m_fileTitle(m_file->title().trimmed().isEmpty() ? fileLabel : m_file->title().trimmed())
    , m_browser(new HelpBrowser(*m_file, this)) {
    setCentralWidget(m_browser);

    auto* toolBar = addToolBar(QStringLiteral("Kretanje"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->setMovable(false);
    m_back = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                QStringLiteral("Natrag"), m_browser, &QTextBrowser::backward);
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    m_forward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                   QStringLiteral("Naprijed"), m_browser, &QTextBrowser::forward);
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    m_contents =
        toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Sadržaj"),
                           this, [this] { showStart(std::nullopt); });
    m_contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    auto* closeAction = new QAction(QStringLiteral("Zatvori"), this);
    closeAction->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    resize(900, 680);
    updateTitle();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showStart(std::optional<quint32> contextId) {
    m_browser->setSource(HelpBrowser::urlFor(m_file->startTarget(contextId)));
}

void HelpWindow::updateTitle() {
    const QString page = m_browser->documentTitle().trimmed();
    setWindowTitle(page.isEmpty() || page == m_fileTitle
                       ? m_fileTitle
                       : page + QStringLiteral(" – ") + m_fileTitle);
}

} // namespace vesk
