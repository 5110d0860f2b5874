// The norm-hour adjustments: the general decrease and increase, whole norm hours per
// phase, the total norm hours from experience and the norm hours of one phase.
#include "Commands.h"
#include "NumberEntry.h"
#include "engine/ElectricalFees.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Rounding.h"

#include <QStringBuilder>
#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kAskCaptions{u"U redu"_s, u"Odustajem"_s};

struct ChangeTexts {
    QString prompt;
    QString title;
    QString proposed;
    QString allHours; // the report in lblMV, before the rate
    QString choice;   // the same for a percentage fee or a spatial plan
};

const ChangeTexts& changeTexts(bool increase) {
    static const ChangeTexts kDecrease{
        QStringList{u"Odustajanje ne mijenja vaš odabir."_s,
                    u"Unesite stopu umanjenja koja će se primjeniti na norma sate svih faza."_s,
                    u"Stopa je cijeli broj. Upis 0 ostavlja prethodno stanje."_s,
                    u"Ogledni primjer unosa stope uvećanja je:"_s}
            .join(kCr),
        u" Unos stope umanjenja norma sati svih faza"_s,
        u"8"_s,
        u"Svi norma sati su umanjeni za ~ "_s,
        u"Odabir je umanjen za ~ "_s,
    };
    static const ChangeTexts kRaise{
        QStringList{
            u"Odustajanje ne mijenja vaš odabir."_s,
            u"Unesite stopu uvećanja koja će se primjeniti na pripadne norma sate svih faza."_s,
            u"Stopa se unosi kao cijeli broj. Upis 0 vraća početno stanje."_s,
            u"Ogledni primjer unosa stope uvećanja je:"_s}
            .join(kCr),
        u" Unos stope uvećanja norma sati svih faza"_s,
        u"5"_s,
        u"Svi norma sati su povišeni za ~ "_s,
        u"Odabir je povišen za ~ "_s,
    };
    return increase ? kRaise : kDecrease;
}

QString plain(double value) {
    return formatNumber(value, NumberPattern::General);
}

double enabledFactor(const PhaseRow& phase) {
    return phase.enabled ? 1.0 : 0.0;
}

bool reportsChoiceOnly(const CalcState& state) {
    return state.serviceCode == u"Einst" || state.serviceCode == u"KonzE" || state.unitBased;
}

} // namespace

void Commands::generalDecrease() {
    const RenderOnReturn rendered{m_session};
    generalChange(false);
}

void Commands::generalIncrease() {
    const RenderOnReturn rendered{m_session};
    generalChange(true);
}

void Commands::generalChange(bool increase) {
    const int button = increase ? 9 : 8;
    CalcState& state = m_session.state();
    PositionedBoxes& boxes = m_session.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(button);
        boxes.showNoNormHours();
        return;
    }
    // A second change starts from the unchanged norm hours, never from the first change.
    if (state.adjustFactor != 1.0) {
        state.adjustFactor = 1.0;
        restoreUnadjustedVariant();
        state.adjustmentNoteShown = false;
    }
    const ChangeTexts& texts = changeTexts(increase);
    boxes.setCaptions(kAskCaptions);
    boxes.placeBelowButton(button);
    boxes.armBoxHook();
    const std::optional<QString> answer = boxes.askText(texts.prompt, texts.title, texts.proposed);
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> rate = parseEntry(*answer);
    if (rate && *rate == 0.0) {
        return;
    }
    // A refused rate counts as 0: the factor stays at 1 with the norm hours restored above.
    if (!rate) {
        boxes.showBadEntry();
        return;
    }
    const double factor = increase ? 1.0 + *rate / 100.0 : 1.0 - *rate / 100.0;
    if (*rate / 100.0 > 0.5 || factor <= 0.0) {
        if (!increase) {
            boxes.placeFormMiddle();
        }
        boxes.showBadEntry();
        return;
    }
    state.adjustFactor = factor;
    recomputeAdjusted();
    // After the recomputation, whose variants hide the note, so that it stays in sight.
    if (increase ? factor > 1.0 : factor < 1.0) {
        state.adjustmentNote =
            (reportsChoiceOnly(state) ? texts.choice : texts.allHours) % *answer % u" %"_s;
        state.adjustmentNoteShown = true;
    }
}

// The chosen variant again at adjustFactor 1, phase rows included, so that a cancelled
// second change shows the unchanged norm hours; a percentage fee is computed again.
void Commands::restoreUnadjustedVariant() {
    CalcState& state = m_session.state();
    if (isPercentagePriced(state)) {
        recomputeAdjusted();
        return;
    }
    showMessages(chooseVariantAgain(state));
}

// The shown norm hours and amounts at the present adjustFactor, by kind of service.
void Commands::recomputeAdjusted() {
    CalcState& state = m_session.state();
    if (state.serviceCode == u"Einst") {
        const ComputeResult result = computeElectricalDesignFee(state);
        showMessages(result);
        if (!result.refused()) {
            state.totalMin = state.chosenAmount;
            state.totalMax = state.chosenAmount;
        }
        return;
    }
    if (state.serviceCode == u"NEinst") {
        computeElectricalSupervisionFee(state);
        return;
    }
    if (state.serviceCode == u"KonzE") {
        computeElectricalConsultingFee(state);
        return;
    }
    if (hasNoPhases(state)) {
        switch (state.selectedVariant) {
        case PriceVariant::Lowest:
            showMessages(chooseLowest(state));
            break;
        case PriceVariant::Highest:
            showMessages(chooseHighest(state));
            break;
        case PriceVariant::Middle:
            state.chosenNs =
                ShownNumber::of(roundHalfEven(roundHalfEven((state.nsMin + state.nsMax) / 2.0) *
                                              state.adjustFactor),
                                NumberPattern::General);
            break;
        case PriceVariant::None:
            return;
        }
        state.chosenAmount = ShownNumber::of(
            roundHalfEven(state.hourPrice * state.chosenNs.orZero()), NumberPattern::GroupedCents);
        updateFeeRatio(state);
        return;
    }
    const double chosen = state.chosenNs.orZero() * state.adjustFactor;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phase.ns = ShownNumber::of(
            roundHalfEven(((phase.sharePercent * chosen) / 100.0) * enabledFactor(phase)),
            NumberPattern::General);
    }
    sumPhaseNs();
    pricePhases();
}

void Commands::sumPhaseNs() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    double sum = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        sum += state.phases[static_cast<size_t>(i)].ns.orZero();
    }
    state.chosenNs = ShownNumber::of(roundHalfEven(sum), NumberPattern::Grouped);
}

// The sum is held in a double, exact far beyond 32 bits.
void Commands::pricePhases() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    double total = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        const double amount =
            roundHalfEven(state.hourPrice * phase.ns.orZero() * enabledFactor(phase));
        phase.amountChosen = ShownNumber::of(amount, NumberPattern::Cents);
        total += amount;
    }
    state.chosenAmount = ShownNumber::of(total, NumberPattern::Cents);
    updateFeeRatio(state);
}

void Commands::roundPhaseNs() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    if (state.chosenNs.shown() == 0.0 || !state.phasesShown || state.serviceCode == u"Einst") {
        return;
    }
    double totalNs = 0.0;
    double totalAmount = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        const double ns = roundHalfEven(phase.ns.shown());
        phase.ns = ShownNumber::of(ns, NumberPattern::General);
        phase.amountChosen = ShownNumber::of(ns * state.hourPrice, NumberPattern::Cents);
        // The total counts each rounded phase with the general factor; the phases show none.
        totalNs = roundHalfEven(totalNs + ns * state.adjustFactor);
        totalAmount = roundHalfEven(totalAmount + phase.amountChosen.shown());
    }
    state.chosenNs = ShownNumber::of(totalNs, NumberPattern::Grouped);
    state.chosenAmount = ShownNumber::of(totalAmount, NumberPattern::Cents);
    updateFeeRatio(state);
}

void Commands::enterTotalNs() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    if (state.chosenNs.shown() == 0.0 || !state.phasesShown || state.serviceCode == u"Einst") {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    boxes.placeBelowButton(12);
    if (!state.totalMin.value) {
        boxes.showNoServiceChosen();
        return;
    }
    const QString prompt =
        QStringList{u"Odustajanje, 'Cancel', ostavlja / vraća poćetno stanje."_s,
                    u"Unesite odgovarajući zaokruženi broj norma sati."_s,
                    u"Okvir za ovu uslugu je od "_s %
                        formatNumber(state.nsMin, NumberPattern::Grouped) % u" do "_s %
                        formatNumber(state.nsMax, NumberPattern::Grouped) % u" Ns."_s,
                    u"Unešeni norma sati se odnose na cijelu uslugu i rasporedit "_s
                    u"će se prema udjelu svih faza, uključivo i na one isključene."_s,
                    u"Ogledni primjer unosa norma sati je:"_s}
            .join(kCr);
    // A box of the system's own, at a fixed place of the screen: no captions, no hook, and
    // the position of the positioned boxes stays as it was.
    const BoxPoint before{boxes.boxX(), boxes.boxY()};
    boxes.setPosition({6100, 3600});
    const std::optional<QString> answer =
        boxes.askText(prompt, u"Unos iskustvenog broja Ns"_s,
                      plain(roundHalfEven((state.nsMin + state.nsMax) / 2.0)));
    boxes.setPosition(before);
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> value = parseEntry(*answer);
    if (!value || *value < state.nsMin || *value > state.nsMax) {
        boxes.placeFormMiddle();
        boxes.showBadEntry();
        return;
    }
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phase.ns = ShownNumber::of(
            roundHalfEven(((*value * state.adjustFactor) * phase.sharePercent / 100.0) *
                          enabledFactor(phase)),
            NumberPattern::General);
    }
    sumPhaseNs();
    pricePhases();
}

void Commands::enterPhaseNs(int index) {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    if (index < 0 || index >= state.phaseCount) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    const WindowGeometry& geometry = boxes.geometry();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.setPosition(
            {m_env.window.phaseFrameLeft() + geometry.windowLeft(), geometry.windowTop()});
        boxes.showNoNormHours();
        return;
    }
    PhaseRow& phase = state.phases[static_cast<size_t>(index)];
    const double ns = phase.ns.shown();
    const QString prompt =
        QStringList{u"Odustajanje ostavlja postojeće norma sate."_s,
                    u"Računski norma sati su: "_s % phase.ns.text() % u" iz okvira "_s %
                        plain(roundHalfEven(phase.sharePercent * state.nsMin / 100.0)) % u" - "_s %
                        plain(roundHalfEven(phase.sharePercent * state.nsMax / 100.0)) % u". "_s,
                    u"Željene norma sate unosite kao cijeli broj, bez decimala, u rasponu od 0 "
                    u"(nema faze) do dvostrukog odabranog iznosa, u ovom slučaju: "_s %
                        plain(roundHalfEven(2.0 * ns)),
                    u"Nulu uklanjate ponovnim odabirom cijene ili kvačicom!"_s,
                    u"Ogledni primjer unosa broja sati, umanjen za oko 10 % je:"_s}
            .join(kCr);
    boxes.setCaptions(kAskCaptions);
    boxes.setPosition({divideTwips(geometry.windowWidth() + geometry.windowLeft(), 2),
                       geometry.toolbarHeight() + geometry.windowTop()});
    boxes.armBoxHook();
    const std::optional<QString> answer =
        boxes.askText(prompt, u" Unos procijenjenih norma sati"_s, plain(roundHalfEven(ns * 0.9)));
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> value = parseEntry(*answer);
    if (!value || *value < 0.0 || *value > 2.0 * ns) {
        boxes.placeFormMiddle();
        boxes.showBadEntry();
        return;
    }
    phase.ns = ShownNumber::of(*value, NumberPattern::General);
    const ShownNumber amount = ShownNumber::of(*value * state.hourPrice, NumberPattern::Cents);
    if (state.selectedVariant == PriceVariant::Lowest) {
        phase.amountMin = amount;
    } else {
        phase.amountMax = amount;
    }
    phase.amountChosen = amount;
    if (*value == 0.0) {
        phase.enabled = false;
        showMessages(togglePhase(state, index));
    }
    sumPhaseNs();
    pricePhases();
}

} // namespace vesk
