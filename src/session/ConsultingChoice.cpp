// The four entries of "&Savjetovanje": technical consulting of the investor.
#include "CalcSession.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

void CalcSession::chooseConsulting(const ServiceRow& row) {
    m_state.serviceCode = row.code;
    m_state.title = row.title;
    setBounds(row, false);

    m_window.picNdzr.shown = false;
    hideRegions();
    m_state.feeRatioShown = false;
    // A general change of the norm hours belongs to the job it was made in.
    m_state.adjustFactor = 1.0;
    m_state.adjustmentNoteShown = false;
    m_window.fraPV.shown = true;
    // A budget value is money: after a spatial plan (in kuna) the unit is kn, not o.j.
    if (m_state.currencyLabel == u"o.j.") {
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
