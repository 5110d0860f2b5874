// The toolbar dispatcher, the menu items that press its buttons, and the commands of the
// buttons that no other part of this layer owns: variants, clearing, the auxiliary
// programs, enlarging the window, the help files and exit.
#include "Commands.h"
#include "SuppliedFiles.h"
#include "documents/DocumentBoxes.h"
#include "engine/Rounding.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDesignWidth = 11265; // twips, the width the window was designed at

} // namespace

Commands::Commands(CalcSession& session, CommandsEnvironment environment)
    : m_session(session)
    , m_env(std::move(environment)) {}

void Commands::runToolbarCommand(int index) {
    if (const std::optional<ToolbarButton> button = toolbarButtonAt(index)) {
        runToolbarCommand(*button);
    }
}

void Commands::runToolbarCommand(ToolbarButton button) {
    // Only the buttons up to the total norm hours change the calculation.
    const RecordedEntry recorded(button <= ToolbarButton::TotalNs ? m_session.recorder() : nullptr,
                                 RecordedAction::Toolbar, {buttonIndex(button)});
    const RenderOnReturn rendered{m_session};
    PositionedBoxes& boxes = m_session.boxes();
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
        convertToKuna();
        break;
    case ToEuro:
        convertToEuro();
        break;
    case ChooseCurrency:
        m_session.requests().hideSupervisionPanel();
        chooseCurrency();
        break;
    case Lowest:
    case Middle:
    case Highest:
        chooseVariantCommand(button);
        break;
    case Deviations:
        openDeviations();
        break;
    case GeneralDecrease:
        generalDecrease();
        break;
    case GeneralIncrease:
        generalIncrease();
        break;
    case RoundPhaseNs:
        roundPhaseNs();
        break;
    case Clear:
        m_session.normHours().clearCalculation();
        break;
    case TotalNs:
        enterTotalNs();
        break;
    case StoreReport:
    case ViewReport:
    case CreateOffer:
    case ViewOffer:
    case CloseOffer:
        runDocumentCommand(button);
        break;
    case PrintCalculation:
        if (m_env.print != nullptr) {
            m_env.print->printCalculation();
        }
        break;
    case PrintSnapshot:
        snapshot(std::exchange(m_snapshotStoreRequested, false));
        break;
    case BudgetProgram:
        startAuxiliaryProgram(button, u"Ipv"_s);
        break;
    case HourPriceProgram:
        startAuxiliaryProgram(button, u"Cns"_s);
        break;
    case Enlarge:
        enlargeWindow();
        break;
    case RegulationsHelp:
        openProgramHelp(kRegulationsHelpFile);
        break;
    case Manual:
        openProgramHelp(kManualFile);
        break;
    case Exit:
        m_env.window.closeWindow();
        break;
    }
}

bool Commands::runMenuCommand(MenuCommand command) {
    const RenderOnReturn rendered{m_session};
    if (const std::optional<ToolbarButton> button = pressedButton(command)) {
        runToolbarCommand(*button);
        return true;
    }
    switch (command) {
    case MenuCommand::StoreWindowPicture:
        m_snapshotStoreRequested = true;
        runToolbarCommand(ToolbarButton::PrintSnapshot);
        return true;
    case MenuCommand::Exit:
        m_env.window.closeWindow();
        return true;
    case MenuCommand::StandardHourPrice:
        setStandardHourPrice();
        return true;
    case MenuCommand::TaxRate:
        setVatRate();
        return true;
    case MenuCommand::OneOffHourPrice:
        setOneOffHourPrice();
        return true;
    case MenuCommand::ChooseCurrency:
        chooseCurrency();
        return true;
    default:
        return false;
    }
}

void Commands::setWorkingCurrency(Currency currency) {
    const RenderOnReturn rendered{m_session};
    m_env.settings.writeWorkingCurrency(currency);
    m_session.workingCurrency().use(currency, m_session.state().euroHourPrice);
}

// Buttons 4, 5 and 6. The lowest variant needs the totals of a computation (a cleared
// calculation keeps stale norm hours) and lower norm hours; the middle one needs norm hours
// computed once in this run, the highest upper norm hours other than 0.
void Commands::chooseVariantCommand(ToolbarButton button) {
    const CalcState& state = m_session.state();
    if (state.pricing == PricingKind::ElectricalDesign ||
        state.pricing == PricingKind::ElectricalConsulting) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    boxes.placeBelowButton(button);
    const bool refused = button == ToolbarButton::Lowest
                             ? !state.totalMin.value.has_value() || state.nsMin == 0.0
                         : button == ToolbarButton::Middle ? !state.nsMinComputed
                                                           : state.nsMax == 0;
    if (refused) {
        boxes.showNoNormHours();
        return;
    }
    m_session.priceStrip().chooseVariant(button == ToolbarButton::Lowest   ? PriceVariant::Lowest
                                         : button == ToolbarButton::Middle ? PriceVariant::Middle
                                                                           : PriceVariant::Highest);
}

void Commands::startAuxiliaryProgram(ToolbarButton button, const QString& prefix) {
    const QFileInfoList found = QDir(m_env.programFolder)
                                    .entryInfoList({prefix + u'*'}, QDir::Files | QDir::Hidden,
                                                   QDir::Name | QDir::IgnoreCase);
    if (!found.isEmpty() && m_env.desktop.startProgram(found.first().absoluteFilePath(), {})) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    boxes.placeBelowButton(button);
    boxes.showFileMissing();
}

void Commands::enlargeWindow() {
    WindowControl& control = m_env.window;
    if (control.flatButtons()) {
        control.restoreButtonRegions();
    }
    const WindowGeometry& geometry = m_session.boxes().geometry();
    const double width = geometry.windowWidth();
    const bool fits = geometry.windowLeft() + 1.2 * width <= control.screenWidth();
    control.setWindowWidth(fits ? 1.3 * width : kDesignWidth);
}

QString Commands::suppliedFile(const QString& relativePath) const {
    return findSuppliedFile(QStringList{m_env.programFolder} + m_env.suppliedFolders, relativePath);
}

// A help file that exists but finds no viewer says so, and what is missing.
void Commands::openProgramHelp(const QString& relativePath) {
    const QString path = suppliedFile(relativePath);
    if (!path.isEmpty() && m_env.help.openHelpFile(path, {})) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    const WindowGeometry& geometry = boxes.geometry();
    boxes.setPosition(
        {static_cast<int>(roundHalfEven(geometry.windowWidth() / 1.5)), geometry.windowTop()});
    if (path.isEmpty()) {
        boxes.showFileMissing();
    } else {
        showViewFailure(boxes, path);
    }
}

// A command: it acts on the window through m_env, so it stays non-const like the others.
void Commands::snapshot(bool store) { // NOLINT(readability-make-member-function-const)
    if (m_env.print != nullptr) {
        m_env.print->takeWindowSnapshot(store);
    }
}

} // namespace vesk
