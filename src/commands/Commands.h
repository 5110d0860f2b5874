#pragma once

#include "Adjustments.h"
#include "CommandsEnvironment.h"
#include "CurrencyCommands.h"
#include "DeviationsCommand.h"
#include "DocumentButtons.h"
#include "PriceCommands.h"
#include "ProgramButtons.h"
#include "model/MenuCommand.h"
#include "model/ToolbarButton.h"
#include "session/CalcSession.h"

#include <optional>

// The commands of the toolbar, its menu twins and the price, rate and norm-hour labels, on
// the session's calculation: the dispatch of a button or a menu item to the piece that owns
// its command (prices, currency, adjustments, deviations, documents, the program's buttons).
// Every entry point leaves the session's window model up to date. A refusal shows one
// positioned box and changes nothing.
namespace vesk {

class Commands {
public:
    Commands(CalcSession& session, CommandsEnvironment environment);
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    CalcSession& session() { return m_session; }

    // The Click of a toolbar button; the window's cmd(index), 0..25, by its index (any other
    // index does nothing). The button counts as pressed while its command runs.
    void runToolbarCommand(ToolbarButton button);
    void runToolbarCommand(int index);

    // A menu item: those that press a toolbar button, the price, tax, currency and working
    // currency items, the window picture's "Po&hrana" and "&Izlaz". False for an item whose
    // command is no command of this layer.
    bool runMenuCommand(MenuCommand command);

    // Label clicks.
    void clickTotalNs() { runToolbarCommand(ToolbarButton::TotalNs); }  // lblSumaNs
    void clickHourPrice() { m_prices.setOneOffHourPrice(); }            // lblcNs
    void clickExchangeRate() { m_currency.chooseCurrency(); }           // lblKurs
    void clickPhaseNs(int phase) { m_adjustments.enterPhaseNs(phase); } // lblNs(phase)

    PriceCommands& prices() { return m_prices; }             // mnuONs, mnuOStopa, mnuOC1
    CurrencyCommands& currency() { return m_currency; }      // mnuOtecaj, the working currency
    Adjustments& adjustments() { return m_adjustments; }     // buttons 8 to 12, lblNs
    DeviationsCommand& deviations() { return m_deviations; } // button 7
    const DocumentButtons& documentButtons() const { return m_documentButtons; } // 13 to 17

    // The calculation the PDFs carry from now on (the saved calculation's file is made after
    // the commands).
    void setCalculationSource(const CalculationSource* source) { m_env.calculation = source; }

private:
    void dispatch(ToolbarButton button);
    void chooseVariantCommand(ToolbarButton button);

    CalcSession& m_session;
    CommandsEnvironment m_env;
    PriceCommands m_prices{m_session, m_env.settings};
    CurrencyCommands m_currency{m_session, m_env.settings};
    Adjustments m_adjustments{m_session, m_env.window};
    DeviationsCommand m_deviations{m_session, m_env};
    DocumentButtons m_documentButtons{m_session, m_env};
    ProgramButtons m_programButtons{m_session, m_env};
    bool m_snapshotStoreRequested = false; // menu "Po&hrana" of "&Slika okna"
};

} // namespace vesk
