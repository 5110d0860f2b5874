// The toolbar dispatcher, the menu items that press its buttons, and the variant buttons.
#include "Commands.h"
#include "SuppliedFiles.h"
#include "session/RenderOnReturn.h"

#include <utility>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

Commands::Commands(CalcSession& session, CommandsEnvironment environment)
    : m_session(session)
    , m_env(std::move(environment)) {}

// An index that names no button is ignored, without a record or a render.
void Commands::runToolbarCommand(int index) {
    if (const std::optional<ToolbarButton> button = toolbarButtonAt(index)) {
        runToolbarCommand(*button);
    }
}

// The comparison with TotalNs relies on the order of the enumerators, so a new button that changes
// the calculation has to stand at or before it to be recorded. The render guard is declared after
// the record and is therefore destroyed first, while the record is still open.
void Commands::runToolbarCommand(ToolbarButton button) {
    // Only the buttons up to the total norm hours change the calculation.
    const RecordedEntry recorded(button <= ToolbarButton::TotalNs ? m_session.recorder() : nullptr,
                                 RecordedAction::Toolbar, {buttonIndex(button)});
    const RenderOnReturn rendered{m_session};
    PositionedBoxes& boxes = m_session.boxes();
    // The earlier button is put back rather than cleared, so a command run from inside another
    // leaves the outer one's pressed button as it was.
    const std::optional<int> before = boxes.pressedButton();
    boxes.setPressedButton(button);
    dispatch(button);
    boxes.setPressedButton(before);
}

void Commands::dispatch(ToolbarButton button) {
    using enum ToolbarButton;
    switch (button) {
    case Compute:
        m_session.computation().computeCommand();
        break;
    case ToKuna:
        m_session.conversion().convertToKuna();
        break;
    case ToEuro:
        m_session.conversion().convertToEuro();
        break;
    case ChooseCurrency:
        // The supervision panel is hidden before the currency is asked for; the ChooseCurrency
        // case of runMenuCommand calls chooseCurrency alone.
        m_session.requests().hideSupervisionPanel();
        m_currency.chooseCurrency();
        break;
    case Lowest:
    case Middle:
    case Highest:
        // The button goes along because it alone tells the shared method which variant is wanted.
        chooseVariantCommand(button);
        break;
    case Deviations:
        m_deviations.openDeviations();
        break;
    case GeneralDecrease:
        m_adjustments.generalDecrease();
        break;
    case GeneralIncrease:
        m_adjustments.generalIncrease();
        break;
    case RoundPhaseNs:
        m_adjustments.roundPhaseNs();
        break;
    case Clear:
        m_session.normHours().clearCalculation();
        break;
    case TotalNs:
        m_adjustments.enterTotalNs();
        break;
    case StoreReport:
    case ViewReport:
    case CreateOffer:
    case ViewOffer:
    case CloseOffer:
        m_documentButtons.run(button);
        break;
    case PrintCalculation:
        // Printing is optional in the environment: without a print object the button does nothing
        // and shows no box.
        if (m_env.print != nullptr) {
            m_env.print->printCalculation();
        }
        break;
    case PrintSnapshot:
        // The exchange reads the store request and clears it in one step, so it counts for a
        // single picture: after the menu item has passed true, the next plain press of the button
        // passes false.
        m_programButtons.snapshot(std::exchange(m_snapshotStoreRequested, false));
        break;
    case BudgetProgram:
        // The button is handed over so that the missing-file box can be placed below it.
        m_programButtons.startAuxiliaryProgram(button, u"Ipv"_s);
        break;
    case HourPriceProgram:
        m_programButtons.startAuxiliaryProgram(button, u"Cns"_s);
        break;
    case Enlarge:
        m_programButtons.enlargeWindow();
        break;
    case RegulationsHelp:
        m_programButtons.openProgramHelp(kRegulationsHelpFile);
        break;
    case Manual:
        m_programButtons.openProgramHelp(kManualFile);
        break;
    case Exit:
        m_env.window.closeWindow();
        break;
    }
}

// Returns true when the command was handled here and false when it is left to the caller. An item
// that matches a button takes the toolbar path, and so gets the same recording and pressed-button
// handling as a click.
bool Commands::runMenuCommand(MenuCommand command) {
    const RenderOnReturn rendered{m_session};
    if (const std::optional<ToolbarButton> button = pressedButton(command)) {
        runToolbarCommand(*button);
        return true;
    }
    switch (command) {
    case MenuCommand::StoreWindowPicture:
        // Set before the button is run, since dispatch consumes the flag during that call.
        m_snapshotStoreRequested = true;
        runToolbarCommand(ToolbarButton::PrintSnapshot);
        return true;
    case MenuCommand::Exit:
        m_env.window.closeWindow();
        return true;
    case MenuCommand::StandardHourPrice:
        // The price and tax commands open their own record, so none is opened here.
        m_prices.setStandardHourPrice();
        return true;
    case MenuCommand::TaxRate:
        m_prices.setVatRate();
        return true;
    case MenuCommand::OneOffHourPrice:
        m_prices.setOneOffHourPrice();
        return true;
    case MenuCommand::ChooseCurrency:
        m_currency.chooseCurrency();
        return true;
    default:
        return false;
    }
}

// Buttons 4, 5 and 6. The lowest variant needs the totals of a computation (a cleared
// calculation keeps stale norm hours) and lower norm hours; the middle one needs norm hours
// computed once in this run, the highest upper norm hours other than 0.
void Commands::chooseVariantCommand(ToolbarButton button) {
    const CalcState& state = m_session.state();
    // These two kinds of pricing have no variants to choose from here: the press ends without a
    // box and without a change.
    if (state.pricing == PricingKind::ElectricalDesign ||
        state.pricing == PricingKind::ElectricalConsulting) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    // Placed before the check, so that the refusal box already has its position below the pressed
    // button.
    boxes.placeBelowButton(button);
    // Each variant has its own test. With nsMin at 40, nsMinComputed set and totalMin empty, as
    // after clearing, Lowest is refused while Middle goes through; Highest looks at nsMax alone.
    const bool refused = button == ToolbarButton::Lowest
                             ? !state.totalMin.value.has_value() || state.nsMin == 0.0
                         : button == ToolbarButton::Middle ? !state.nsMinComputed
                                                           : state.nsMax == 0;
    if (refused) {
        boxes.showNoNormHours();
        return;
    }
    // Any button other than Lowest and Middle counts as Highest, here and in the test above, so
    // callers must pass one of the three, as dispatch does.
    m_session.priceStrip().chooseVariant(button == ToolbarButton::Lowest   ? PriceVariant::Lowest
                                         : button == ToolbarButton::Middle ? PriceVariant::Middle
                                                                           : PriceVariant::Highest);
}

} // namespace vesk
