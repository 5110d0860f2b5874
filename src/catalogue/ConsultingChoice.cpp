// The four entries of "&Savjetovanje": technical consulting of the investor.
#include "CalcSession.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

void CalcSession::chooseConsulting(const ServiceSpec& row) {
    const bool electrical = row.code == u"KonzE";
    m_state.serviceCode = row.code;
    m_state.title = row.title;
    setBounds(row, false);

    m_window.picNdzr.shown = false;
    hideRegions();
    m_state.feeRatioShown = false;
    if (electrical) {
        m_state.adjustmentNoteShown = false;
    }
    m_window.fraPV.shown = true;
    // A budget value is money: "KonzA" always shows kn, "KonzE" does after a spatial plan.
    if (!electrical || m_state.currencyLabel == u"o.j.") {
        m_state.currencyLabel = u"kn"_s;
    }
    m_window.lblPv.text = u"Proračunska vrijednost"_s;
    m_state.helpTopic = row.helpTopic;
    m_state.enterComputes = true;
    m_state.unitBased = false;
    m_state.supervision = false;
    changeInput(QString());
    m_state.stepHint = u"Unesite PV i kliknite 'C'"_s;
    m_window.requestFocus(FocusTarget::InputBox);
    render();
}

} // namespace vesk
