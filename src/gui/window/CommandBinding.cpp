/*
 * Connects the window's signals, toolbar callback and menu actions to the objects that carry them
 * out, all in the constructor. Each handler goes through rendered, so an action finishes before
 * the window is drawn from the session's model. The objects are held by reference and must outlive
 * the binding.
 */
#include "CommandBinding.h"

#include "MainMenu.h"
#include "MainWindow.h"
#include "commands/Commands.h"
#include "documents/print/DocumentPrinter.h"
#include "session/CalcSession.h"
#include "shell/HelpDocuments.h"

#include <QAction>

namespace vesk {

// The window becomes the QObject parent and deletes the binding with itself, so the binding has to
// be created on the heap.
CommandBinding::CommandBinding(MainWindow& window, CalcSession& session, Commands& commands,
                               HelpDocuments& help, DocumentPrinter& printer)
    : QObject(&window)
    , m_window(window)
    , m_session(session)
    , m_commands(commands)
    , m_help(help)
    , m_printer(printer) {
    // This is a plain callback, so unlike the connections below no context object cuts it off when
    // the binding goes.
    m_window.setToolbarDispatcher(
        [this](int index) { rendered([this, index] { m_commands.runToolbarCommand(index); }); });
    connect(&m_window, &MainWindow::menuOpened, this, [this](const QString& name) {
        // Capturing the name by reference works because rendered runs the action before this
        // handler returns.
        rendered([this, &name] { m_commands.menuOpened(name); });
    });
    connect(&m_window, &MainWindow::serviceHelpRequested, this,
            [this] { rendered([this] { m_help.openServiceRegulations(); }); });
    connectLabels();
    connectMenuItems();
}

void CommandBinding::render() {
    m_window.render(m_session.window());
}

void CommandBinding::connectLabels() {
    connect(&m_window, &MainWindow::hourPriceClicked, this,
            [this] { rendered([this] { m_commands.clickHourPrice(); }); });
    connect(&m_window, &MainWindow::rateClicked, this,
            [this] { rendered([this] { m_commands.clickExchangeRate(); }); });
    connect(&m_window, &MainWindow::phaseNormHoursClicked, this,
            [this](int phase) { rendered([this, phase] { m_commands.clickPhaseNs(phase); }); });
}

void CommandBinding::connectMenuItems() {
    // Binds an item so that its handler receives the action's object name. The name is read once,
    // here, and kept by value since the handler outlives this call; the menu's actions must
    // already exist and have their names.
    const auto byName = [this](MenuCommand command, auto run) {
        const QString name = m_window.mainMenu().action(command)->objectName();
        m_window.connectMenuCommand(command,
                                    [this, run, name] { rendered([&run, &name] { run(name); }); });
    };
    const auto commandItem = [this](const QString& name) { m_commands.runMenuItem(name); };
    const auto helpItem = [this](const QString& name) { m_help.runMenuItem(name); };
    // Listing a command here is enough to route it by name to the commands; the next list does the
    // same for the help.
    for (MenuCommand command :
         {MenuCommand::StoreWindowPicture, MenuCommand::StandardHourPrice, MenuCommand::TaxRate,
          MenuCommand::OneOffHourPrice, MenuCommand::ChooseCurrency}) {
        byName(command, commandItem);
    }
    for (MenuCommand command :
         {MenuCommand::RegulationsHelp, MenuCommand::ServiceRegulations,
          MenuCommand::DeviationsHelp, MenuCommand::PdfArchitects, MenuCommand::PdfCivil,
          MenuCommand::PdfMechanical, MenuCommand::PdfElectrical}) {
        byName(command, helpItem);
    }
    // These two calls need no name, but going through byName still gives them the redraw.
    byName(MenuCommand::PrintChosenFile, [this](const QString&) { m_printer.printStoredFile(); });
    byName(MenuCommand::ViewChosenFile, [this](const QString&) { m_printer.viewStoredFile(); });
}

} // namespace vesk
