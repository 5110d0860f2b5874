/*
 * Connects the job document to the window's file menu, caption, close event and file drops. Saving
 * by any route ends in saveTo(), and opening ends in open(), which reads, checks and compares the
 * file before the document takes it over. open() does not ask about unsaved changes, so its
 * callers here go through mayLeaveCalculation() first. Both routes end by updating the recent
 * list, which is stored in the settings, and the caption. Failures come back as texts or empty
 * results and are shown in a message box.
 */
#include "JobFileBinding.h"

#include "MainWindow.h"
#include "documents/AtomicFile.h"
#include "documents/CalculationReport.h"
#include "documents/SafeFileName.h"
#include "documents/print/FileDialogs.h"
#include "jobfile/FileText.h"
#include "jobfile/JobDocument.h"
#include "jobfile/JobReplay.h"
#include "model/Boxes.h"
#include "pdfattach/PdfAttachments.h"
#include "session/CalcSession.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRecentKey = u"ZadnjiIzracuni"_s;
constexpr qsizetype kRecentCount = 5;
const QString kSaveTitle = u"Spremanje izračuna"_s;
const QString kOpenTitle = u"Otvaranje izračuna"_s;
// The differing figures a box lists: a screenful on the smallest screen.
constexpr qsizetype kShownDifferences = 15;

QList<FileFilter> jobFilters() {
    return {{u"Izračun Vesk (*.vesk)"_s, u"*.vesk"_s}};
}

// A PDF of Vesk opens at the calculation it carries.
QList<FileFilter> openFilters() {
    return {{u"Izračun Vesk ili PDF dokument (*.vesk *.pdf)"_s, u"*.vesk *.pdf"_s},
            {u"Izračun Vesk (*.vesk)"_s, u"*.vesk"_s},
            {u"PDF dokument s izračunom (*.pdf)"_s, u"*.pdf"_s}};
}

// A stored value that is not a JSON array gives an empty list. Entries that are not strings or are
// empty are skipped without using up one of the five places.
QStringList readRecent(const SettingsStore& settings) {
    QStringList paths;
    const QJsonArray stored = QJsonDocument::fromJson(settings.read(kRecentKey).toUtf8()).array();
    for (const QJsonValue path : stored) {
        if (path.isString() && !path.toString().isEmpty() && paths.size() < kRecentCount) {
            paths.append(path.toString());
        }
    }
    return paths;
}

} // namespace

// The window becomes the QObject parent and so owns the binding; the other references are kept,
// and must outlive it. The window's title is taken here as the caption without a file, so the
// binding has to be made before a file's name is put into the title.
JobFileBinding::JobFileBinding(MainWindow& window, JobDocument& document, Boxes& boxes,
                               FileDialogs& dialogs, SettingsStore& settings,
                               QString programVersion, QString documentsFolder)
    : QObject(&window)
    , m_window(window)
    , m_document(document)
    , m_boxes(boxes)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_version(std::move(programVersion))
    , m_documentsFolder(std::move(documentsFolder))
    , m_caption(window.windowTitle())
    , m_recent(readRecent(settings)) {
    addItems();
    showRecent();
    connect(&window, &MainWindow::rendered, this, &JobFileBinding::showCaption);
    window.installEventFilter(this);
    // The text boxes would take a dropped file's name as text.
    window.setAcceptDrops(true);
    // Only the text boxes that exist now get the filter; one added to the window later would
    // handle a dropped file itself.
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
    }
}

// Without the menu mnuD no items are made and m_recentMenu stays null, which showRecent() allows
// for.
void JobFileBinding::addItems() {
    auto* file = m_window.menuBar()->findChild<QMenu*>(u"mnuD"_s);
    if (file == nullptr) {
        return;
    }
    // Each item is inserted before the action that was first at the start, so the items appear in
    // the order of the calls, with the separator last. In an empty menu `first` is null and Qt
    // appends instead.
    QAction* first = file->actions().value(0);
    auto item = [file, first](const QString& name, const QString& text) {
        auto* action = new QAction(text, file);
        action->setObjectName(name);
        file->insertAction(first, action);
        return action;
    };
    QAction* save = item(u"mnuDSpremi"_s, u"Sp&remi izračun…"_s);
    save->setShortcut(QKeySequence::Save);
    // The local action `save` hides the method of that name, hence the explicit this.
    connect(save, &QAction::triggered, this, [this] { this->save(); });
    connect(item(u"mnuDSpremiKao"_s, u"Spremi &kao…"_s), &QAction::triggered, this,
            [this] { saveAs(); });
    QAction* open = item(u"mnuDOtvori"_s, u"O&tvori izračun…"_s);
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &JobFileBinding::openChosen);
    m_recentMenu = new QMenu(u"Ne&davni izračuni"_s, file);
    m_recentMenu->setObjectName(u"mnuDNedavni"_s);
    file->insertMenu(first, m_recentMenu);
    file->insertSeparator(first);
}

// Rebuilds the whole submenu from m_recent, so it has to run after every change of the list.
void JobFileBinding::showRecent() {
    if (m_recentMenu == nullptr) {
        return;
    }
    m_recentMenu->clear();
    for (qsizetype i = 0; i < m_recent.size(); ++i) {
        const QString path = m_recent.at(i);
        // The number is the item's access key, and an ampersand in the file name is doubled so
        // that it does not become another: "R&D.vesk" in first place gives "&1 R&&D.vesk", shown
        // as "1 R&D.vesk". The name is filled in last, so a "%1" inside it is left alone.
        QAction* action = m_recentMenu->addAction(
            u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName().replace(u'&', u"&&"_s)));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] {
            if (mayLeaveCalculation()) {
                open(path);
            }
        });
    }
    m_recentMenu->setEnabled(!m_recent.isEmpty());
}

// Moves the path to the front, removing an earlier entry first so that none appears twice: with A
// B C D E stored, C gives C A B D E, and a new F gives F A B C D. Paths are compared as exact
// absolute strings.
void JobFileBinding::remember(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recent.removeAll(absolute);
    m_recent.prepend(absolute);
    while (m_recent.size() > kRecentCount) {
        m_recent.removeLast();
    }
    m_settings.write(
        kRecentKey,
        QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(m_recent)).toJson(QJsonDocument::Compact)));
    showRecent();
}

// Runs after every render of the window as well as after saving and opening. The caption is built
// from m_caption each time, never from the present title, so names and marks do not pile up. A
// calculation without a file shows no mark even when changed.
void JobFileBinding::showCaption() {
    const QString& path = m_document.path();
    QString caption = m_caption;
    if (!path.isEmpty()) {
        caption +=
            u" – "_s + QFileInfo(path).fileName() + (m_document.modified() ? u" *"_s : u""_s);
    }
    if (m_window.windowTitle() != caption) {
        m_window.setWindowTitle(caption);
    }
}

void JobFileBinding::refuse(const QString& title, const QString& text) {
    BoxRequest box;
    box.title = title;
    box.text = text;
    box.icon = MessageIcon::Error;
    m_boxes.showMessage(box);
}

void JobFileBinding::refuseOpen(const QString& shownPath, const QString& why) {
    refuse(kOpenTitle, u"Izračun „%1” nije otvoren:\n%2"_s.arg(shownPath, why));
}

// Returns true only when the calculation was written; mayLeaveCalculation() relies on this to
// decide whether the present calculation may be dropped.
bool JobFileBinding::save() {
    if (m_document.path().isEmpty()) {
        return saveAs();
    }
    if (m_document.fileChangedElsewhere()) {
        switch (askAboutChangedFile()) {
        case 0:
            return saveAs();
        // Answer 2 goes on to write over the changed file; refusing or closing the box falls to
        // the default and writes nothing.
        case 2:
            break;
        default:
            return false;
        }
    }
    return saveTo(m_document.path());
}

// Another window or program saved over the file: writing now would lose what it saved.
int JobFileBinding::askAboutChangedFile() {
    BoxRequest box;
    box.title = kSaveTitle;
    box.text = u"Datoteku „%1” nakon otvaranja ili zadnjeg spremanja u ovom prozoru promijenio je "
               u"drugi prozor ili program. Spremanjem preko nje izgubile bi se te promjene."_s.arg(
                   QDir::toNativeSeparators(m_document.path()));
    box.icon = MessageIcon::Question;
    box.buttons = BoxButtons::YesNoOther;
    // The answer is the caption's position, counted from 0, and save() switches on it, so the
    // order here and the cases there must change together.
    box.captions = {u"Spremi &kao…"_s, u"&Odustani"_s, u"&Prepiši"_s};
    return m_boxes.showMessage(box);
}

// A calculation saved for the first time is proposed under the job's name (the service's
// heading while the job has none).
QString JobFileBinding::proposedFileName(const QString& folder) const {
    const QString title = documentTitle(m_document.session().state()).trimmed();
    // A title of blanks only is empty after trimming and gives "izracun.vesk".
    return (title.isEmpty() ? u"izracun"_s : documentFileStem(folder, title)) + u".vesk"_s;
}

// A calculation that has a file is proposed under its present folder and name. Cancelling the
// dialog gives an empty path and returns false.
bool JobFileBinding::saveAs() {
    const QString current = m_document.path();
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = kSaveTitle;
    request.folder = current.isEmpty() ? m_documentsFolder : QFileInfo(current).path();
    request.fileName =
        current.isEmpty() ? proposedFileName(request.folder) : QFileInfo(current).fileName();
    request.filters = jobFilters();
    QString path = m_dialogs.showFileDialog(request);
    if (path.isEmpty()) {
        return false;
    }
    // The ending is added only where the name has none: "posao" becomes "posao.vesk", while
    // "posao.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u".vesk"_s;
    }
    return saveTo(path);
}

bool JobFileBinding::saveTo(const QString& path) {
    const QString failure = m_document.save(path);
    if (!failure.isEmpty()) {
        refuse(kSaveTitle, u"Izračun nije spremljen u „%1”:\n%2"_s.arg(
                               QDir::toNativeSeparators(path), failure));
        return false;
    }
    remember(path);
    showCaption();
    // A text from unrecorded() is a remark, not a failure: the file has been written, so the
    // result stays true.
    if (!m_document.unrecorded().isEmpty()) {
        BoxRequest box;
        box.title = kSaveTitle;
        box.text = u"Izračun je spremljen u „%1”.\n%2"_s.arg(QDir::toNativeSeparators(path),
                                                             m_document.unrecorded());
        box.icon = MessageIcon::Information;
        m_boxes.showMessage(box);
    }
    return true;
}

// The question about a changed calculation comes before the dialog, so cancelling it shows no
// dialog. The dialog starts in the folder of the latest recent file.
void JobFileBinding::openChosen() {
    if (!mayLeaveCalculation()) {
        return;
    }
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.title = kOpenTitle;
    request.folder = m_recent.isEmpty() ? m_documentsFolder : QFileInfo(m_recent.first()).path();
    request.filters = openFilters();
    const QString path = m_dialogs.showFileDialog(request);
    if (!path.isEmpty()) {
        open(path);
    }
}

// A relative path, as a command line may give, is resolved against the current folder before the
// recent list or the document sees it.
void JobFileBinding::openFromOutside(const QString& path) {
    if (mayLeaveCalculation()) {
        open(QFileInfo(path).absoluteFilePath());
    }
}

// Nothing touches the present calculation until adopt(), so a file that can't be read, fails the
// check or is turned down by the user leaves the document, the caption and the recent list as they
// were.
void JobFileBinding::open(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const FileContent content = readJobFile(path);
    if (content.failure) {
        refuseOpen(shown, failureText(*content.failure, u": "_s));
        return;
    }
    const JobCheck check = checkJob(content.bytes, m_version);
    if (!check.checked) {
        refuseOpen(shown, check.error);
        return;
    }
    if (!check.checked->differences.isEmpty() && !acceptsDifferences(*check.checked, shown)) {
        return;
    }
    // A calculation opened from a PDF has no file of its own yet: saving it asks for a name
    // instead of writing the calculation over the PDF.
    const bool fromPdf = looksLikePdf(content.bytes);
    // The identity is made from the same bytes that were checked, so it describes the content
    // being opened.
    const QString failure =
        fromPdf ? m_document.adopt(*check.checked, QString())
                : m_document.adopt(*check.checked, path, identityOf(path, content.bytes));
    if (!failure.isEmpty()) {
        refuseOpen(shown, failure);
        return;
    }
    // The path is remembered for a PDF too, although the document then has no file to save to.
    remember(path);
    m_window.render(m_document.session().window());
    showCaption();
}

// Both figures side by side; the calculation on screen stays unless the user takes the
// recomputed one.
bool JobFileBinding::acceptsDifferences(const CheckedJob& checked, const QString& path) {
    // Differing figures under the same program version are put down to a change of the file
    // outside the program, under another version to a different way of calculating. The first line
    // and the closing question are chosen by this.
    QStringList lines;
    const bool sameVersion = checked.job.programVersion == m_version;
    lines.append(sameVersion
                     ? u"Izračun „%1” spremila je ova inačica programa (%2), ali iznosi u "
                       u"datoteci nisu oni koje je izračunala: datoteka je mijenjana izvan "
                       u"programa."_s.arg(path, m_version)
                     : u"Izračun „%1” spremila je inačica %2. Ova inačica programa računa ga "
                       u"drukčije:"_s.arg(path, fileText(checked.job.programVersion)));
    lines.append(QString());
    lines.append(u"Iznos\tspremljeno\tsada"_s);
    // first() needs a count no larger than the list, which the minimum ensures. With 18
    // differences 15 are listed and the last line counts the other 3; with 15 or fewer that line
    // is left out.
    const qsizetype shown = std::min(checked.differences.size(), kShownDifferences);
    for (const FigureDifference& difference : checked.differences.first(shown)) {
        lines.append(
            u"%1\t%2\t%3"_s.arg(difference.label, difference.stored, difference.recomputed));
    }
    if (shown < checked.differences.size()) {
        lines.append(u"… i još %1"_s.arg(checked.differences.size() - shown));
    }
    lines.append(QString());
    lines.append(sameVersion ? u"Otvoriti izračun s izračunatim iznosima?"_s
                             : u"Otvoriti izračun s iznosima ove inačice?"_s);
    BoxRequest box;
    box.title = kOpenTitle;
    box.text = lines.join(u'\n');
    box.icon = MessageIcon::Question;
    box.buttons = BoxButtons::YesNo;
    box.captions = {u"&Otvori s novim iznosima"_s, u"&Ne otvaraj"_s};
    // Only the first button accepts; any other answer keeps the calculation on screen.
    return m_boxes.showMessage(box) == 0;
}

// Choosing to save makes the answer depend on save(): a failed write or a cancelled file dialog
// returns false too, so the calculation is not lost on closing or opening another.
bool JobFileBinding::mayLeaveCalculation() {
    if (!m_document.modified()) {
        return true;
    }
    BoxRequest box;
    box.title = kSaveTitle;
    box.text = u"Izračun „%1” promijenjen je nakon spremanja. Spremiti promjene?"_s.arg(
        QFileInfo(m_document.path()).fileName());
    box.icon = MessageIcon::Question;
    box.buttons = BoxButtons::YesNoOrClose;
    box.captions = {u"&Spremi"_s, u"&Ne spremaj"_s};
    const int answer = m_boxes.showMessage(box);
    // Tested first because the return below takes every answer other than 0 as leave to go on
    // without saving.
    if (answer == kBoxClosed) {
        return false;
    }
    return answer != 0 || save();
}

// Serves the window and its text boxes alike. The order of the tests keeps the question to the
// window's own close event. Ignoring that event keeps the window open, and returning true keeps it
// from the window's own handler; a permitted close goes on as usual.
bool JobFileBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Close && !mayLeaveCalculation()) {
        event->ignore();
        return true;
    }
    if (takeDrag(event)) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Returns false for everything but a drag of exactly one local file ending in .vesk, in any letter
// case, so other drags reach the widget's normal handling. A dropped PDF is not taken here, though
// open() can read one.
bool JobFileBinding::takeDrag(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    // The enter and move events derive from QDropEvent in Qt, so the cast holds for all three
    // types let through above.
    auto* drag = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drag->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile() ||
        QFileInfo(urls.front().toLocalFile()).suffix().compare(u"vesk"_s, Qt::CaseInsensitive) !=
            0) {
        return false;
    }
    // A copy is reported whatever the source proposed, so that a file manager offering a move does
    // not remove the file afterwards.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop) {
        // The path is copied out because the event and its data are gone when the timer fires.
        // With `this` as context the call is dropped if the binding is destroyed first.
        const QString path = urls.front().toLocalFile();
        // After the drag has ended: the file manager waits for the drop's answer.
        QTimer::singleShot(0, this, [this, path] { openFromOutside(path); });
    }
    return true;
}

} // namespace vesk
