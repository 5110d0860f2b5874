/*
 * Runs the report and offer commands behind the document buttons, giving them a context of the
 * session's boxes and the environment's services.
 */
#include "DocumentButtons.h"

#include "documents/OfferCommands.h"
#include "documents/ReportCommands.h"

namespace vesk {

// The context is built anew for each press, while m_documents is handed to every command and so
// carries over between presses.
void DocumentButtons::run(ToolbarButton button) {
    DocumentContext context{m_session.boxes(), m_env.desktop, m_env.clock, m_env.programFolder,
                            m_env.version};
    // These three may be null, which turns off the offer's PDF, the recording or the attached
    // calculation.
    context.pdf = m_env.pdf;
    context.recorder = m_env.recorder;
    context.calculation = m_env.calculation;
    const CalcState& state = m_session.state();
    switch (button) {
    case ToolbarButton::StoreReport:
        storeReport(context, state, m_documents);
        break;
    case ToolbarButton::ViewReport:
        viewReport(context, m_documents);
        break;
    case ToolbarButton::CreateOffer:
        createOffer(context, state, m_documents);
        break;
    case ToolbarButton::ViewOffer:
        viewOffer(context, m_documents);
        break;
    case ToolbarButton::CloseOffer:
        closeOffer(context, state, m_documents);
        break;
    default:
        break;
    }
}

} // namespace vesk
