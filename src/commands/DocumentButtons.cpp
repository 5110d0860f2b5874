// Buttons 13 to 17: the calculation report and the offer, through the documents layer,
// which shows its own refusals and write failures.
#include "Commands.h"
#include "documents/OfferCommands.h"
#include "documents/ReportCommands.h"

namespace vesk {

void Commands::runDocumentCommand(ToolbarButton button) {
    DocumentContext context{m_session.boxes(), m_env.desktop, m_env.clock, m_env.programFolder,
                            m_env.version};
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
