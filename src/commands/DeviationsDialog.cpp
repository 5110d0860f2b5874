/*
 * Holds the state of the deviations dialog without drawing it. The choices fill in a rate, a
 * reason and the direction, and editRate replaces the rate. confirm turns them into one factor and
 * one sentence for the session's deviation(), while cancel leaves the deviations there. Both close
 * the object for good, and a closed one ignores further calls to them.
 */
#include "DeviationsDialog.h"

#include "DeviationTables.h"
#include "DeviationsLayout.h"
#include "engine/NumberFormat.h"

#include <QStringBuilder>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRegulationArticle = u"Broj norma sati se temeljem pravilnika,"_s;
const QString kArticleOf = u"Broj norma sati se temeljem"_s;

} // namespace

DeviationsDialog::DeviationsDialog(CalcSession& session, HelpViewer& help)
    : m_session(session)
    , m_help(help) {
    const WindowGeometry& geometry = session.boxes().geometry();
    m_place = {geometry.windowLeft(), geometry.windowTop() + 60};
    const CalcState& state = session.state();
    m_articleNo = deviationArticle(state.serviceCode);
    // The electrical installations offer no family-house deviation.
    m_familyHousesEnabled = state.pricing != PricingKind::ElectricalDesign;
    setReason(kRegulationArticle % kCrLf % u"članak br. "_s, m_articleNo);
}

void DeviationsDialog::setReason(const QString& opening, int article) {
    m_reason = opening % QString::number(article) % u" mijenja"_s;
}

// Proposes 40 percent and replaces the service's article with the one for identical buildings, in
// the reason too.
void DeviationsDialog::chooseIdentical() {
    m_identical = true;
    m_familyHouses = false;
    m_rate = u"40"_s;
    m_articleNo = kIdenticalBuildingsArticle;
    setReason(kArticleOf % kCrLf % u"članka br. "_s, m_articleNo);
    m_reduce = true;
}

void DeviationsDialog::chooseFamilyHouses() {
    if (!m_familyHousesEnabled) {
        return;
    }
    m_familyHouses = true;
    m_identical = false;
    m_rate = u"30"_s;
    setReason(kRegulationArticle % kCrLf % u"članak br. "_s, m_articleNo);
    m_reduce = true;
}

// Nothing in this class clears the flag again, so from here on the rate counts as a reduction.
void DeviationsDialog::chooseReduce() {
    m_reduce = true;
}

bool DeviationsDialog::acceptsRateKey(QChar key) {
    return (key >= u'0' && key <= u'9') || key == u'\b';
}

// Signs and separators vanish instead of ending the number: a pasted "-12,5" becomes "125", which
// confirm then refuses as above 80.
void DeviationsDialog::editRate(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
        }
    }
    m_rate = digits;
}

void DeviationsDialog::confirm() {
    if (!m_open) {
        return;
    }
    // Only an empty box cancels. A rate of 0 is computed, with a factor of 1.
    if (m_rate.isEmpty()) {
        cancel();
        return;
    }
    // Parsed before the minus sign is put into the text below.
    const double rate = parseShownNumber(m_rate).value_or(0.0);
    PositionedBoxes& boxes = m_session.boxes();
    // 80 itself passes. A higher rate is cleared and the dialog stays open for another entry.
    if (rate > kMaxDeviationRate) {
        const DeviationsLook& look = deviationsLook();
        boxes.setPosition({divideTwips(look.width, 4), divideTwips(look.height, 2) + m_place.y});
        boxes.showBadEntry();
        m_rate.clear();
        ++m_rateFocusRequests;
        return;
    }
    m_help.closeAll();
    // The sign goes into the sentence only; the factor takes its own from the flag. A rate of 40
    // gives (-40 + 100) / 100 = 0.6 when reducing, otherwise 1.4.
    if (m_reduce) {
        m_rate = u"- "_s % m_rate;
    }
    // A refusal inside the computation shows its box; the dialog still closes.
    m_refused = m_session.deviation().computeWithDeviation(
        m_reason % u" za "_s % m_rate % u" %"_s, ((m_reduce ? -rate : rate) + 100.0) / 100.0);
    // Set after a refused computation too; computed() tells the two apart.
    m_confirmed = true;
    close();
}

void DeviationsDialog::cancel() {
    if (!m_open) {
        return;
    }
    m_help.closeAll();
    m_session.deviation().leaveDeviations();
    close();
}

void DeviationsDialog::close() {
    m_open = false;
}

} // namespace vesk
