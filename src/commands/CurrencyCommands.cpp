// The conversions between kuna and euro, the choice of another exchange rate, and pricing
// the shown amounts again after a change of the norm-hour price.
#include "Commands.h"
#include "KunaRange.h"
#include "NumberEntry.h"
#include "engine/BoundConversion.h"
#include "engine/ElectricalFees.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Rounding.h"

#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kStandardEuroRate = 7.5;

// The range in the currency one kuna-unit of the rate buys; the bounds as stored when the
// service names no catalogue row.
QString rangeIn(const CalcState& state, double rate) {
    if (state.unitBased) {
        return rangeTextFor(state.pvLow, state.pvHigh);
    }
    if (const auto range = kunaRange(state)) {
        return rangeTextFor(range->low / rate, range->high / rate);
    }
    return rangeTextFor(state.pvLow / rate, state.pvHigh / rate);
}

// A typed rate names the euro when it is the standard rate or the last conversion's;
// any other is a currency unit without a name.
Currency currencyOfRate(double rate, std::optional<double> lastEuroRate) {
    if (rate == 1.0) {
        return Currency::Kuna;
    }
    if (rate == kStandardEuroRate || rate == lastEuroRate) {
        return Currency::Euro;
    }
    return Currency::ChosenUnit;
}

// The percentage fees that never refuse.
void runFee(CalcState& state) {
    if (state.serviceCode == u"NEinst") {
        computeElectricalSupervisionFee(state);
    } else if (state.serviceCode == u"KonzE") {
        computeElectricalConsultingFee(state);
    }
}

} // namespace

// A calculation still in kuna (kunaFactor 1) takes the rate of the last conversion, else
// 7.5. One computed at a chosen rate has its value in that currency already.
void Commands::convertToEuro() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    const Currency entry = state.entryCurrency;
    const bool inUnits = entry == Currency::AccountingUnits;
    if ((entry != Currency::Kuna && !inUnits) ||
        (inUnits && state.priceCurrency == Currency::Euro)) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(2);
        boxes.showNothingToConvert();
        return;
    }
    if (!state.unitBased) {
        state.entryCurrency = Currency::Euro;
    }
    state.priceCurrency = Currency::Euro;
    state.currencyConverted = true;

    const bool inKuna = state.kunaFactor == 1.0;
    if (state.inEuro()) {
        setExchangeRate(state, kEuroRate, euroRateText());
    } else if (!inKuna) {
        setExchangeRate(state, state.kunaFactor);
    } else if (m_lastEuroRate) {
        setExchangeRate(state, *m_lastEuroRate);
    } else {
        setExchangeRate(state, kStandardEuroRate,
                        formatNumber(kStandardEuroRate, NumberPattern::Cents));
    }
    const double rate = state.exchangeRate;
    if (!state.unitBased && inKuna && state.budgetValue) {
        const double typed = *state.budgetValue;
        state.budgetValue = roundHalfEven(typed / rate);
        state.budgetBeforeConversion = typed;
        state.inputSelection.caretToEnd();
    }
    state.rangeText = rangeIn(state, rate);
    state.kunaFactor = rate;
    m_lastEuroRate = rate;

    if (state.euroPriceBeforeConversion) {
        setHourPrice(state, state.euroPriceBeforeConversion->value,
                     state.euroPriceBeforeConversion->text);
        state.euroPriceBeforeConversion.reset();
    } else {
        setHourPrice(state, ShownNumber::of(roundHalfEven(state.hourPrice / state.kunaFactor, 2),
                                            NumberPattern::General));
    }
    repriceAll();
}

// Back in kuna every computation uses the factor 1; the rate stays remembered for the next
// conversion to euro.
void Commands::convertToKuna() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    if (state.priceCurrency == Currency::Kuna || !state.inputShown ||
        state.entryCurrency == Currency::Kuna) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(1);
        boxes.showNothingToConvert();
        return;
    }
    if (!state.unitBased) {
        state.entryCurrency = Currency::Kuna;
    }
    state.currencyConverted = true;
    state.rangeText = rangeIn(state, 1.0);
    state.priceCurrency = Currency::Kuna;
    if (!state.unitBased && state.budgetValue) {
        // The value typed in kuna comes back as typed, not as its rounded euro times the rate.
        state.budgetValue = state.budgetBeforeConversion.value_or(
            roundHalfEven(*state.budgetValue * state.kunaFactor));
        state.budgetBeforeConversion.reset();
        state.inputSelection.caretToEnd();
    }
    if (state.kunaFactor != 1.0) {
        m_lastEuroRate = state.kunaFactor;
    }
    state.kunaFactor = 1.0;
    setExchangeRate(state, 1.0, u"1"_s);
    if (state.inEuro()) {
        // The euro price at the fixed rate, so that every amount is its euro amount in kuna;
        // the way back restores the euro price exactly.
        state.euroPriceBeforeConversion = TypedPrice{state.hourPrice, state.hourPriceText};
        setHourPrice(state,
                     ShownNumber::of(kunaPriceOfEuro(state.hourPrice), NumberPattern::General));
    } else {
        setHourPrice(state, state.standardHourPrice, QString::number(state.standardHourPrice));
    }
    repriceAll();
}

void Commands::chooseCurrency() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    if (state.unitBased) {
        return;
    }
    m_session.resetSelection();
    PositionedBoxes& boxes = m_session.boxes();
    const QString prompt =
        QStringList{u"Odustajanje ne mijenja polazni tečaj, 1 € = 7,5 Kn."_s,
                    u"Unesite tečaj valute koju želite!"_s,
                    u"Tečaj se unosi za 1 € (valutnu jedinicu), a ne za 100. "_s
                    u"Novim pokretanjem vraća se vaš standardni tečaj."_s,
                    u"Ogledni primjer unosa tečaja: 1 v.j. = x [kn]. Za €, to je:"_s}
            .join(kCr);
    for (;;) {
        boxes.placeThirdAcross();
        boxes.setCaptions({u"U redu"_s, u"Odustajem"_s});
        boxes.armBoxHook();
        const std::optional<QString> answer =
            boxes.askText(prompt, u" Unos novog tečaja"_s, u"7,545"_s);
        if (!answer || answer->isEmpty()) {
            return;
        }
        const std::optional<double> rate = parseEntry(*answer);
        if (rate && *rate == 0.0) {
            return;
        }
        // A negative rate would put a negative value into the curves.
        if (!rate || *rate < 0.0) {
            const WindowGeometry& geometry = boxes.geometry();
            boxes.setPosition({geometry.buttonLeft(15), geometry.windowTop() + 1000});
            boxes.showBadEntry();
            continue;
        }
        m_session.chooseExchangeRate(*rate, *answer, currencyOfRate(*rate, m_lastEuroRate));
        return;
    }
}

void Commands::repriceAll() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    if (isPercentagePriced(state)) {
        repriceFee();
        return;
    }
    if (hasNoPhases(state)) {
        state.totalMin =
            ShownNumber::of(roundHalfEven(state.hourPrice * (state.adjustFactor * state.nsMin)),
                            NumberPattern::GroupedCents);
        state.totalMax =
            ShownNumber::of(roundHalfEven(state.hourPrice * (state.nsMax * state.adjustFactor)),
                            NumberPattern::GroupedCents);
        // chosenNs carries the general factor already; the amount takes it once.
        if (state.selectedVariant != PriceVariant::None) {
            state.chosenAmount =
                ShownNumber::of(roundHalfEven(state.hourPrice * state.chosenNs.orZero()),
                                NumberPattern::GroupedCents);
        }
        updateFeeRatio(state);
        return;
    }
    repricePhases();
    computePhaseAmounts(state);
    computeTotals(state);
    updateFeeRatio(state);
}

void Commands::repricePhases() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    double total = 0.0;
    for (int i = 0; i < state.phaseCount; ++i) {
        PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        const double enabled = phase.enabled ? 1.0 : 0.0;
        phase.amountChosen =
            ShownNumber::of(phase.ns.orZero() * state.hourPrice * enabled, NumberPattern::Cents);
        total = roundHalfEven(total + phase.amountChosen.shown());
    }
    // Nothing chosen stays "0", which the conversions read as nothing to convert.
    state.chosenAmount = total != 0.0 ? ShownNumber::of(total, NumberPattern::Cents)
                                      : ShownNumber::of(0, NumberPattern::General);
}

// The fee at the present factor. While a general change is in force the fee leaves the
// totals alone; they are taken in the new price and currency as the change would take them.
void Commands::repriceFee() {
    CalcState& state = m_session.state();
    if (state.serviceCode == u"Einst") {
        const ComputeResult result = computeElectricalDesignFee(state);
        showMessages(result);
        if (!result.refused() && state.adjustFactor != 1.0) {
            state.totalMin = state.chosenAmount;
            state.totalMax = state.chosenAmount;
        }
        return;
    }
    if (state.adjustFactor != 1.0) {
        CalcState unadjusted = state;
        unadjusted.adjustFactor = 1.0;
        runFee(unadjusted);
        state.totalMin = unadjusted.totalMin;
        state.totalMax = unadjusted.totalMax;
    }
    runFee(state);
}

} // namespace vesk
