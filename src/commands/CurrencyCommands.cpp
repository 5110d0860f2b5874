// The conversions between kuna and euro, the choice of another exchange rate, and pricing
// the shown amounts again after a change of the norm-hour price.
#include "Commands.h"
#include "KunaRange.h"
#include "NumberEntry.h"
#include "engine/BoundConversion.h"
#include "engine/Repricing.h"
#include "engine/Rounding.h"

#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kStandardEuroRate = 7.5;

// The range in the currency one kuna-unit of the rate buys; the bounds as stored when the
// service names no catalogue row.
ValueRange rangeIn(const CalcState& state, double rate) {
    if (state.unitBased) {
        return {static_cast<double>(state.pvLow), static_cast<double>(state.pvHigh)};
    }
    if (const auto range = kunaRange(state)) {
        return {range->low / rate, range->high / rate};
    }
    return {state.pvLow / rate, state.pvHigh / rate};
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

} // namespace

// A calculation still in kuna (kunaFactor 1) takes the rate of the last conversion, else
// 7.5. One computed at a chosen rate has its value in that currency already.
void Commands::convertToEuro() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    const Currency entry = state.currency.entry();
    const bool inUnits = entry == Currency::AccountingUnits;
    if ((entry != Currency::Kuna && !inUnits) ||
        (inUnits && state.currency.price() == Currency::Euro)) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(ToolbarButton::ToEuro);
        boxes.showNothingToConvert();
        return;
    }
    const bool inKuna = state.currency.kunaFactor() == 1.0;
    if (state.inEuro()) {
        setExchangeRate(state, kEuroRate, euroRateText());
    } else if (!inKuna) {
        setExchangeRate(state, state.currency.kunaFactor());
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
    state.shownRange = rangeIn(state, rate);
    state.currency.convertTo(Currency::Euro, rate);
    m_lastEuroRate = rate;

    if (state.euroPriceBeforeConversion) {
        setHourPrice(state, state.euroPriceBeforeConversion->value,
                     state.euroPriceBeforeConversion->text);
        state.euroPriceBeforeConversion.reset();
    } else {
        setHourPrice(state, ShownNumber::of(
                                hourPriceInCurrency(state.hourPrice, state.currency.kunaFactor()),
                                NumberPattern::General));
    }
    repriceAll();
}

// Back in kuna every computation uses the factor 1; the rate stays remembered for the next
// conversion to euro.
void Commands::convertToKuna() {
    const RenderOnReturn rendered{m_session};
    CalcState& state = m_session.state();
    // A calculation in euro in a chosen currency has no euro amounts to convert.
    if (state.currency.price() == Currency::Kuna || !state.inputShown ||
        state.currency.entry() == Currency::Kuna ||
        (state.inEuro() && state.currency.price() == Currency::ChosenUnit)) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    if (state.chosenAmount.shown() == 0.0) {
        boxes.placeBelowButton(ToolbarButton::ToKuna);
        boxes.showNothingToConvert();
        return;
    }
    state.shownRange = rangeIn(state, 1.0);
    if (!state.unitBased && state.budgetValue) {
        // The value typed in kuna comes back as typed, not as its rounded euro times the rate.
        state.budgetValue = state.budgetBeforeConversion.value_or(
            roundHalfEven(*state.budgetValue * state.currency.kunaFactor()));
        state.budgetBeforeConversion.reset();
        state.inputSelection.caretToEnd();
    }
    if (state.currency.kunaFactor() != 1.0) {
        m_lastEuroRate = state.currency.kunaFactor();
    }
    state.currency.convertTo(Currency::Kuna, 1.0);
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

// The rate is asked for until it is a number or the prompt is left; in euro it is euro per
// unit, otherwise kuna per unit.
void Commands::chooseCurrency() {
    const RecordedEntry recorded(m_session.recorder(), u"currency"_s);
    const RenderOnReturn rendered{m_session};
    if (m_session.state().unitBased) {
        return;
    }
    const bool inEuro = m_session.state().inEuro();
    m_session.resetSelection();
    PositionedBoxes& boxes = m_session.boxes();
    const QString prompt =
        inEuro ? QStringList{u"Odustajanje ne mijenja tečaj, obračun ostaje u eurima."_s,
                             u"Unesite tečaj valute koju želite, u eurima!"_s,
                             u"Tečaj se unosi za 1 v.j. (valutnu jedinicu), a ne za 100. "_s
                             u"Vrijedi za sljedeći izračun, nakon njega obračun je opet u €."_s,
                             u"Ogledni primjer unosa tečaja: 1 v.j. = x €."_s}
                     .join(kCr)
               : QStringList{u"Odustajanje ne mijenja polazni tečaj, 1 € = 7,5 Kn."_s,
                             u"Unesite tečaj valute koju želite!"_s,
                             u"Tečaj se unosi za 1 € (valutnu jedinicu), a ne za 100. "_s
                             u"Novim pokretanjem vraća se vaš standardni tečaj."_s,
                             u"Ogledni primjer unosa tečaja: 1 v.j. = x [kn]. Za €, to je:"_s}
                     .join(kCr);
    const QString proposed = inEuro ? u"1"_s : u"7,545"_s;
    for (;;) {
        boxes.placeThirdAcross();
        boxes.setCaptions(PositionedBoxes::kPromptCaptions);
        boxes.armBoxHook();
        const std::optional<QString> answer =
            boxes.askText(prompt, u" Unos novog tečaja"_s, proposed);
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
        if (inEuro) {
            m_session.chooseUnitInEuro(*rate);
        } else {
            m_session.chooseExchangeRate(*rate, *answer, currencyOfRate(*rate, m_lastEuroRate));
        }
        return;
    }
}

void Commands::repriceAll() {
    const RenderOnReturn rendered{m_session};
    showMessages(vesk::repriceAll(m_session.state()));
}

void Commands::repricePhases() {
    const RenderOnReturn rendered{m_session};
    vesk::repricePhases(m_session.state());
}

} // namespace vesk
