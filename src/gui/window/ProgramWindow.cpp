/*
 * Builds the running program around one main window and one calculation session. The constructor
 * makes everything in seven steps, and later steps dereference what earlier ones stored in Parts,
 * so their order matters. Services the caller did not supply are made and owned here. Menu
 * handlers capture the Parts object and look its members up when they run, which lets them name
 * parts made in a later step. The bindings, the curve window and the register window are children
 * of the main window held by plain pointers; the destructor deletes the bindings ahead of
 * everything else.
 */
#include "ProgramWindow.h"

#include "AfterFirstPaint.h"
#include "CommandBinding.h"
#include "JobFileBinding.h"
#include "MainMenu.h"
#include "MainWindow.h"
#include "QtWindowControl.h"
#include "QtWindowGeometry.h"
#include "SessionBinding.h"
#include "UpdateCheckBinding.h"
#include "commands/Commands.h"
#include "documents/OfficeSettings.h"
#include "documents/SystemClock.h"
#include "documents/print/DocumentPrinter.h"
#include "gui/about/AboutDialog.h"
#include "gui/boxes/QtBoxes.h"
#include "gui/chart/CurveModuleLoader.h"
#include "gui/chart/TargetFeeDialog.h"
#include "gui/dialogs/QtDeviationsRunner.h"
#include "gui/pdf/PdfBinding.h"
#include "gui/platform/QtBusyPointer.h"
#include "gui/platform/QtDesktop.h"
#include "gui/platform/QtPasswordPrompt.h"
#include "gui/print/FirstUsePrinter.h"
#include "gui/print/QtFileDialogs.h"
#include "gui/register/DeferredRegister.h"
#include "gui/register/RegisterWindow.h"
#include "gui/snapshot/QtWindowCapture.h"
#include "help/launcher/HelpProcessViewer.h"
#include "jobfile/JobChannel.h"
#include "jobfile/JobDocument.h"
#include "jobfile/RegisterRebuild.h"
#include "pdf/PdfWriterRenderer.h"
#include "register/OfferRegister.h"
#include "session/CalcSession.h"
#include "shell/HelpDocuments.h"
#include "shell/LateModules.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"
#include "shell/SuppliedFiles.h"
#include "shell/UpdateCheck.h"
#include "shell/UpdatePassword.h"
#include "shell/WebPages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// What the curves' window follows of the session.
class SessionCurves final : public CurveSource {
public:
    SessionCurves(const CalcSession& session, QString documentsFolder)
        : m_session(session)
        , m_documentsFolder(std::move(documentsFolder)) {}
    // Refers to the session's own state, so a reader sees later changes; the function below
    // returns a separate CalcState by value.
    const CalcState& state() const override { return m_session.state(); }
    CalcState stateWithBoundsInForce() const override { return m_session.stateWithBoundsInForce(); }
    QString documentsFolder() const override { return m_documentsFolder; }

private:
    // Not owned. In Parts the session is declared before curveSource and so is destroyed after it.
    const CalcSession& m_session;
    QString m_documentsFolder;
};

} // namespace

// In the order they are made; each refers only to those above it.
struct ProgramWindow::Parts {
    SettingsStore& settings;
    QString programFolder;
    // Members are destroyed last to first, so the window outlives the session, the commands and
    // the documents declared below it. Moving a member changes that order.
    std::unique_ptr<MainWindow> window;
    // Filled only when the caller passed no boxes. Users go through `boxes`, which points here or
    // to the caller's object; the desktop and the file dialogs below are paired the same way.
    std::unique_ptr<Boxes> ownBoxes;
    Boxes* boxes = nullptr;
    std::unique_ptr<Desktop> ownDesktop;
    Desktop* desktop = nullptr;
    std::unique_ptr<QtWindowGeometry> geometry;
    std::unique_ptr<HelpProcessViewer> help;
    std::unique_ptr<QtDeviationsRunner> deviations;
    std::unique_ptr<JobChannel> channel;
    std::unique_ptr<CalcSession> session;
    std::unique_ptr<QtWindowControl> control;
    std::unique_ptr<QtBusyPointer> pointer;
    SystemClock clock;
    std::unique_ptr<FirstUsePrinter> printer;
    std::unique_ptr<QtFileDialogs> fileDialogs;
    FileDialogs* dialogs = nullptr;
    PdfWriterRenderer pdfRenderer;
    std::unique_ptr<PdfOutput> pdfOutput;
    std::unique_ptr<QtWindowCapture> capture;
    std::unique_ptr<DocumentPrinter> documentPrinter;
    std::unique_ptr<Commands> commands;
    std::unique_ptr<JobDocument> jobDocument;
    // Given the opening as a function rather than an opened register. The lambda keeps `this`, so
    // Parts has to stay at one address, as it does behind m_parts.
    DeferredRegister offers{[this] { return openRegister(); }};
    RegisterWindow* registerWindow = nullptr; // made when first asked for, a child of the window
    std::unique_ptr<HelpDocuments> helpDocuments;
    std::unique_ptr<ModuleSecretStore> keyring;
    std::unique_ptr<QtPasswordPrompt> passwordPrompt;
    std::unique_ptr<UpdatePassword> updatePassword;
    std::unique_ptr<UpdateCheck> updateCheck;
    SessionBinding* sessionBinding = nullptr; // children of the window
    CommandBinding* commandBinding = nullptr;
    UpdateCheckBinding* updateBinding = nullptr;
    PdfBinding* pdfBinding = nullptr;
    JobFileBinding* jobBinding = nullptr;
    CurveWindowMaker makeCurves;
    std::unique_ptr<SessionCurves> curveSource;
    CurveWindow* curves = nullptr; // made when first asked for, a child of the window

    // Stores only the settings and the folder; the pointers stay null until the make steps run.
    Parts(SettingsStore& store, QString folder)
        : settings(store)
        , programFolder(std::move(folder)) {}

    void makeWindow(ProgramOutside outside);
    void connectWorkingCurrency();
    void makePrinting();
    void makeCommands();
    void connectAboutAndWeb();
    void makeUpdateCheck();
    void connectCurves();
    void openCurves();
    RegisterOpening openRegister() const;
    void connectRegister();
};

// Makes the window, the services it reaches outside and the session, in the order their
// constructors need each other. It takes `outside` by value so that the curve window maker can be
// moved out.
void ProgramWindow::Parts::makeWindow(ProgramOutside outside) {
    window = std::make_unique<MainWindow>(settings);
    // Only the maker is settled here; openCurves() calls it when the curves are first asked for.
    makeCurves = outside.curveWindows ? std::move(outside.curveWindows)
                                      : moduleCurveWindows(moduleFolders());
    boxes = outside.boxes;
    if (boxes == nullptr) {
        ownBoxes = std::make_unique<QtBoxes>(window.get());
        boxes = ownBoxes.get();
    }
    // May stay null until makePrinting() puts the platform's dialogs in its place, so nothing
    // before that step may dereference it.
    dialogs = outside.fileDialogs;
    desktop = outside.desktop;
    if (desktop == nullptr) {
        ownDesktop = std::make_unique<QtDesktop>();
        desktop = ownDesktop.get();
    }
    geometry = std::make_unique<QtWindowGeometry>(*window);
    help = std::make_unique<HelpProcessViewer>();
    // Help windows open on the screen of the program's window.
    help->setScreenPoint([this] { return window->frameGeometry().center(); });
    deviations = std::make_unique<QtDeviationsRunner>(window.get());
    // What the user does reaches the calculation through the job channel, which records it.
    channel = std::make_unique<JobChannel>(*boxes, *deviations, settings, *help);
    // The session gets the channel's boxes, not *boxes, so what it asks the user passes through
    // the channel as well.
    session = std::make_unique<CalcSession>(channel->boxes, *geometry,
                                            static_cast<std::int16_t>(settings.standardHourPrice()),
                                            settings.vatRate());
    // The stored currency is applied before setRecorder(), while the session has no recorder
    // attached.
    session->workingCurrency().use(settings.workingCurrency(), settings.euroHourPrice());
    session->setRecorder(&channel->recorder);
    connectWorkingCurrency();
    control = std::make_unique<QtWindowControl>(*window);
    pointer = std::make_unique<QtBusyPointer>();
}

// The check mark shows the stored currency; a change is stored at once and applies from the
// next choice of a service.
void ProgramWindow::Parts::connectWorkingCurrency() {
    QAction* euro = window->mainMenu().euroCalculation();
    // Set before the connection below. `commands` is still null at this point, and with the euro
    // stored, toggled would otherwise run the handler at once and dereference it.
    euro->setChecked(settings.workingCurrency() == Currency::Euro);
    QObject::connect(euro, &QAction::toggled, window.get(), [this](bool on) {
        commands->currency().setWorkingCurrency(on ? Currency::Euro : Currency::Kuna);
        window->render(session->window());
    });
}

void ProgramWindow::Parts::makePrinting() {
    printer = std::make_unique<FirstUsePrinter>(window.get());
    // Null means the caller supplied none. From here on `dialogs` can be dereferenced, which the
    // print devices below and the commands rely on.
    if (dialogs == nullptr) {
        fileDialogs = std::make_unique<QtFileDialogs>(window.get());
        dialogs = fileDialogs.get();
    }
    MainWindow* shown = window.get();
    CalcSession* calculation = session.get();
    // The capture's function lets the session prepare the picture first and draws it second,
    // because render() shows what the session's window model holds at that moment. It keeps copies
    // of two plain pointers; Parts owns both objects, so they stay valid after this function
    // returns.
    capture = std::make_unique<QtWindowCapture>(shown, [shown, calculation] {
        calculation->requests().prepareWindowPicture();
        shown->render(calculation->window());
    });
    const DocumentContext context{session->boxes(), *desktop, clock, programFolder,
                                  runningVersion().text()};
    // The same FirstUsePrinter fills the first two device places.
    documentPrinter = std::make_unique<DocumentPrinter>(
        context, session->state(), PrintDevices{*printer, *printer, *dialogs, *capture});
}

// Opens the register at its default path and, when the opening asks for it, fills it again from
// the program folder. The caller gets the store, which may be null, together with the notice for
// the user.
RegisterOpening ProgramWindow::Parts::openRegister() const {
    RegisterOpening opening = OfferRegister::open(OfferRegister::defaultPath());
    // The store is tested first because the rebuild dereferences it; an opening without a store
    // goes back with its notice unchanged.
    if (opening.store && opening.needsRebuild) {
        const RebuildOutcome rebuilt =
            rebuildRegister(*opening.store, programFolder, runningVersion().text());
        // The notice gains a space and one sentence: with 12 documents recorded, "Upisano je 12
        // dokumenata."; after a failure, the failure text instead. The store is returned in either
        // case.
        opening.notice +=
            u' ' + (rebuilt.failure.isEmpty() ? u"Upisano je %1 dokumenata."_s.arg(rebuilt.recorded)
                                              : rebuilt.failure);
    }
    return opening;
}

// Makes the commands and all bindings but the update check's. The PDF output and the document
// printer must exist before the commands, which take their addresses, and the commands before the
// job document and the bindings.
void ProgramWindow::Parts::makeCommands() {
    const QStringList supplied = installedDocumentFolders();
    // The office details are read here, once for the life of the window.
    pdfOutput = std::make_unique<PdfOutput>(PdfOutput{pdfRenderer, *dialogs, readOfficeDetails()});
    // Help, settings and deviations are the channel's versions, so what the commands do with them
    // goes through the channel. HelpDocuments below takes *help directly.
    commands = std::make_unique<Commands>(
        *session,
        CommandsEnvironment{programFolder, supplied, *desktop, channel->help, channel->settings,
                            *control, channel->deviations, clock, runningVersion().text(),
                            documentPrinter.get(), pdfOutput.get(), &offers});
    helpDocuments = std::make_unique<HelpDocuments>(
        session->state(), session->boxes(),
        HelpDocumentsEnvironment{programFolder, supplied, *help, *desktop, pointer.get()});
    // No delete is needed for ownership, since the window is the parent. The constructor also
    // draws the session's model for the first time.
    sessionBinding = new SessionBinding(*window, *session);
    commandBinding =
        new CommandBinding(*window, *session, *commands, *helpDocuments, *documentPrinter);
    jobDocument =
        std::make_unique<JobDocument>(*session, *commands, *channel, runningVersion().text());
    // The job document needs the commands to be built and the commands need it as their
    // calculation source; this call closes the circle once both exist.
    commands->setCalculationSource(jobDocument.get());
    jobDocument->setRegister(&offers, &clock);
    jobBinding = new JobFileBinding(*window, *jobDocument, *boxes, *dialogs, settings,
                                    runningVersion().text(), programFolder);
    DocumentContext pdfContext{session->boxes(), *desktop, clock, programFolder,
                               runningVersion().text()};
    // The printing context was built before the job document existed and leaves these two fields
    // alone; the PDF context sets both.
    pdfContext.recorder = &offers;
    pdfContext.calculation = jobDocument.get();
    pdfBinding = new PdfBinding(*window, *session, *commands, pdfContext, *pdfOutput);
}

// "Re&gistar ponuda…" under "&Datoteka", after the recent calculations. The register is opened
// once the window has painted, unless a document came first; one that could not be opened, or
// was made anew, says so then.
void ProgramWindow::Parts::connectRegister() {
    auto* file = window->menuBar()->findChild<QMenu*>(u"mnuD"_s);
    auto* recent = window->menuBar()->findChild<QMenu*>(u"mnuDNedavni"_s);
    // Without the file menu there is neither the item nor the notice after the first paint.
    if (file == nullptr) {
        return;
    }
    const QList<QAction*> items = file->actions();
    // Without the recent menu this is -1, and the new item goes to the top of the file menu.
    const qsizetype after = recent == nullptr ? -1 : items.indexOf(recent->menuAction());
    auto* item = new QAction(u"Re&gistar ponuda…"_s, file);
    item->setObjectName(u"mnuDRegistar"_s);
    // Inserted before the action that follows the recent menu. With that menu at index 3, the item
    // goes before index 4; if it is the last action, value() gives null and insertAction()
    // appends.
    file->insertAction(items.value(after + 1), item);
    QObject::connect(item, &QAction::triggered, window.get(), [this] {
        // The first click makes the window and later clicks reuse it. The notice is handed over
        // only when there is no store to show.
        if (registerWindow == nullptr) {
            registerWindow =
                new RegisterWindow(offers.store(), offers.store() ? QString() : offers.notice(),
                                   RegisterWindowPorts{*boxes, *desktop, *dialogs,
                                                       [this](const QString& path) {
                                                           jobBinding->openFromOutside(path);
                                                       }},
                                   window.get());
        }
        registerWindow->show();
        // show() does nothing for a window already open, so raise() and activateWindow() bring it
        // back from behind the others.
        registerWindow->raise();
        registerWindow->activateWindow();
    });
    afterFirstPaint(*window, [this] {
        // An empty notice means there is nothing to tell, so no box appears.
        if (offers.notice().isEmpty()) {
            return;
        }
        BoxRequest box;
        box.title = u"Registar ponuda"_s;
        box.text = offers.notice();
        box.icon = MessageIcon::Information;
        boxes->showMessage(box);
    });
}

void ProgramWindow::Parts::connectAboutAndWeb() {
    window->connectMenuCommand(MenuCommand::About, [this] {
        // Built anew at each click, so it takes the title and the addresses as they are then.
        // exec() returns only when the dialog is closed, so a local object is enough.
        AboutDialog about(AboutContent{window->windowTitle(), runningVersion(),
                                       settings.makerWebUrl(), settings.makerMailAddress()},
                          *desktop, window.get());
        about.exec();
    });
    window->connectMenuCommand(MenuCommand::ProductWeb,
                               [this] { openProductPage(*desktop, settings); });
    // Without a product page set the item would do nothing: it is not offered.
    window->mainMenu()
        .action(MenuCommand::ProductWeb)
        ->setVisible(isWebAddress(settings.productPageUrl()));
}

// Each object is passed to the next: keyring and prompt to the password, the password to the
// check, the check to its binding. The busy pointer comes from makeWindow().
void ProgramWindow::Parts::makeUpdateCheck() {
    keyring = std::make_unique<ModuleSecretStore>(QStringLiteral("Vesk"));
    passwordPrompt = std::make_unique<QtPasswordPrompt>(window.get());
    updatePassword = std::make_unique<UpdatePassword>(*keyring, *passwordPrompt);
    updateCheck = std::make_unique<UpdateCheck>(settings, *updatePassword, runningVersion(),
                                                moduleFtpLister());
    updateBinding = new UpdateCheckBinding(*window, *session, *boxes, *updateCheck, *pointer,
                                           *desktop, settings);
}

// The curve window follows every drawing of the main window; the target fee's price is drawn
// there once applied.
void ProgramWindow::Parts::connectCurves() {
    // The program folder serves as the documents folder of the curves.
    curveSource = std::make_unique<SessionCurves>(*session, programFolder);
    window->connectMenuCommand(MenuCommand::CurveWindow, [this] { openCurves(); });
    window->connectMenuCommand(MenuCommand::TargetFee, [this] {
        TargetFeeDialog dialog(*commands, window.get());
        dialog.exec();
        // Drawn however the dialog was closed; its result is not looked at.
        window->render(session->window());
    });
}

void ProgramWindow::Parts::openCurves() {
    if (curves == nullptr) {
        QString failure;
        // On failure the maker returns null and fills the message. `curves` then stays null, so
        // the next request tries again.
        curves = makeCurves(*curveSource, window.get(), failure);
        if (curves == nullptr) {
            BoxRequest box;
            box.title = QStringLiteral("Krivulja norma sati");
            box.text = failure;
            box.icon = MessageIcon::Error;
            boxes->showMessage(box);
            return;
        }
        CurveWindow* shown = curves;
        // Connected only when the window is made, as a second connection would make it follow each
        // drawing twice. With the curve widget as receiver, Qt drops the connection when that
        // widget is destroyed.
        QObject::connect(window.get(), &MainWindow::rendered, &curves->widget(),
                         [shown] { shown->follow(); });
    }
    curves->showBeside();
}

ProgramWindow::ProgramWindow(SettingsStore& settings, QString programFolder, ProgramOutside outside)
    : m_parts(std::make_unique<Parts>(settings, std::move(programFolder))) {
    // `outside` is moved away here; the steps after this read only what Parts has kept.
    m_parts->makeWindow(std::move(outside));
    m_parts->makePrinting();
    m_parts->makeCommands();
    m_parts->connectAboutAndWeb();
    m_parts->makeUpdateCheck();
    m_parts->connectCurves();
    m_parts->connectRegister();
}

ProgramWindow::ProgramWindow(SettingsStore& settings, Boxes* boxes)
    : ProgramWindow(settings, ProgramFolder::locate().path(), ProgramOutside{boxes, nullptr}) {}

// Defined here because unique_ptr needs the complete Parts to delete it. A QObject deleted early
// leaves its parent's list of children, so the window does not delete a binding again. Parts
// itself is destroyed after this body.
ProgramWindow::~ProgramWindow() {
    // The bindings call into the parts below the window; they go first.
    delete m_parts->jobBinding;
    delete m_parts->pdfBinding;
    delete m_parts->updateBinding;
    delete m_parts->commandBinding;
    delete m_parts->sessionBinding;
}

// This and the next four functions dereference without a test, since the constructor has filled
// all five pointers.
MainWindow& ProgramWindow::window() {
    return *m_parts->window;
}
CalcSession& ProgramWindow::session() {
    return *m_parts->session;
}
Commands& ProgramWindow::commands() {
    return *m_parts->commands;
}
JobFileBinding& ProgramWindow::jobFiles() {
    return *m_parts->jobBinding;
}
SessionBinding& ProgramWindow::binding() {
    return *m_parts->sessionBinding;
}
CurveWindow* ProgramWindow::curveWindow() {
    return m_parts->curves;
}

} // namespace vesk
