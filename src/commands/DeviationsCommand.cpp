#include "DeviationsCommand.h"

#include "DeviationTables.h"
#include "DeviationsDialog.h"
#include "SuppliedFiles.h"
#include "session/RenderOnReturn.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

void DeviationsCommand::openDeviations() {
    const RenderOnReturn rendered{m_session};
    const CalcState& state = m_session.state();
    if (state.unitBased || state.supervision) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    if (!state.totalMin.value) {
        boxes.placeBelowButton(ToolbarButton::Deviations);
        boxes.showNoNormHours();
        return;
    }
    if (const std::optional<QString> topic = deviationHelpTopic(state.serviceCode)) {
        m_session.requests().showHelpTopic(*topic);
    }
    const QString help = m_env.suppliedFile(kDeviationsHelpFile);
    if (help.isEmpty()) {
        boxes.placeFormMiddle();
        boxes.showFileMissing();
        return;
    }
    // The dialog works without the help beside it.
    m_env.help.openHelpFile(help, state.helpTopic);
    runDeviations();
}

// The computation inside the dialog clears the chosen variant; whether the dialog computed or
// was cancelled, the one chosen before is chosen again, so the norm hours are spread over the
// phases afresh. A refused computation left no totals to spread.
void DeviationsCommand::runDeviations() {
    const RecordedEntry recorded(m_session.recorder(), RecordedAction::Deviations);
    const RenderOnReturn rendered{m_session};
    const PriceVariant chosen = m_session.state().selectedVariant;
    DeviationsDialog dialog(m_session, m_env.help);
    m_env.deviations.run(dialog);
    if (dialog.isOpen()) {
        dialog.cancel();
    }
    if (dialog.confirmed() && !dialog.computed()) {
        return;
    }
    m_session.deviation().chooseVariantAgain(chosen);
}

} // namespace vesk
