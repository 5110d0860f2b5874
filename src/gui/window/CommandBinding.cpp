/*
 * Connects the window's signals, toolbar and menu items to the command, help and printing objects.
 * Every handler goes through rendered, so the action finishes changing the session before the
 * window is drawn from it once. The binding is a child of the window and keeps plain references,
 * so the other objects must outlive its use of them.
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

CommandBinding::CommandBinding(MainWindow& window, CalcSession& session, Commands& commands,
                               HelpDocuments& help, DocumentPrinter& printer)
    : QObject(&window)
    , m_window(window)
    , m_session(session)
    , m_commands(commands)
    , m_help(help)
    , m_printer(printer) {
    // The window hands over only the button's index; what it means is decided in
    // runToolbarCommand.
    m_window.setToolbarDispatcher(
        [this](int index) { rendered([this, index] { m_commands.runToolbarCommand(index); }); });
    connect(&m_window, &MainWindow::topicMenuOpened, this,
            [this] { rendered([this] { m_session.requests().forgetHelpTopic(); }); });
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
    // The action is copied into the stored handler, because connectItem's own parameter is gone
    // long before the user picks the item.
    const auto connectItem = [this](MenuCommand command, auto run) {
        m_window.connectMenuCommand(command, [this, run] { rendered(run); });
    };
    // These items share one handler that passes the command on. It is captured by value, so each
    // item keeps its own command after the loop has moved on.
    for (MenuCommand command :
         {MenuCommand::StoreWindowPicture, MenuCommand::StandardHourPrice, MenuCommand::TaxRate,
          MenuCommand::OneOffHourPrice, MenuCommand::ChooseCurrency}) {
        connectItem(command, [this, command] { m_commands.runMenuCommand(command); });
    }
    // The same pattern, but these go to the help documents. A new item must be put in the list
    // whose object handles its command.
    for (MenuCommand command :
         {MenuCommand::RegulationsHelp, MenuCommand::ServiceRegulations,
          MenuCommand::DeviationsHelp, MenuCommand::PdfArchitects, MenuCommand::PdfCivil,
          MenuCommand::PdfMechanical, MenuCommand::PdfElectrical}) {
        connectItem(command, [this, command] { m_help.runMenuCommand(command); });
    }
    connectItem(MenuCommand::PrintChosenFile, [this] { m_printer.printStoredFile(); });
    connectItem(MenuCommand::ViewChosenFile, [this] { m_printer.viewStoredFile(); });
}

} // namespace vesk
