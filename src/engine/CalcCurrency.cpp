/*
 * Moves a calculation between kuna, euro, a chosen currency and accounting units. Each transition
 * sets the currencies of value, price and start together with the kuna factor and the conversion
 * marks as far as it concerns them. The factor and the shown rate are separate fields, so a
 * transition that changes the factor has to call showRate as well if the label is to follow.
 * Several transitions build on startIn, which overwrites the marks; whatever must survive it is
 * set afterwards.
 */
#include "CalcCurrency.h"

#include "NumberFormat.h"

namespace vesk {

void CalcCurrency::startIn(Currency currency, double kunaFactor) {
    m_entry = currency;
    m_price = currency;
    m_start = currency;
    m_kunaFactor = kunaFactor;
    m_converted = false;
    m_chosenByRate = false;
}

void CalcCurrency::startInKuna() {
    m_atFixedEuroRate = false;
    showRate(1.0, QStringLiteral("1"));
    startIn(Currency::Kuna, 1.0);
}

void CalcCurrency::enterWorkingEuro(bool valueInUnits) {
    const std::optional<double> unitInEuro = valueInUnits ? std::nullopt : m_chosenUnitInEuro;
    // A unit chosen at 0.5 euro is worth half of kEuroRate in kuna, and that product becomes both
    // the factor and the shown rate.
    if (unitInEuro) {
        const double kunaFactor = *unitInEuro * kEuroRate;
        showRate(kunaFactor);
        startIn(Currency::ChosenUnit, kunaFactor);
    } else {
        showRate(kEuroRate, euroRateText());
        startIn(Currency::Euro, kEuroRate);
    }
    // Must follow startIn, which has just set the value's currency; the price stays in euro.
    if (valueInUnits) {
        countValueInUnits();
    }
    // Set for a chosen unit too, so that leaveFixedEuroRate also brings such a calculation back to
    // kuna.
    m_atFixedEuroRate = true;
    m_euroPriceSetAside.reset();
}

bool CalcCurrency::leaveFixedEuroRate(bool valueInUnits) {
    if (!m_atFixedEuroRate) {
        return false;
    }
    startInKuna();
    if (valueInUnits) {
        countValueInUnits();
    }
    m_euroPriceSetAside.reset();
    return true;
}

void CalcCurrency::chooseRate(Currency currency, double kunaFactor, const QString& typed) {
    // Kept aside because startIn clears it; m_chosenByRate is set last for the same reason.
    const bool converted = m_converted;
    showRate(kunaFactor, typed);
    startIn(currency, kunaFactor);
    m_converted = converted;
    m_chosenByRate = true;
}

void CalcCurrency::startPlanInUnits() {
    m_entry = Currency::AccountingUnits;
    m_start = Currency::None;
    m_converted = false;
}

void CalcCurrency::countUnitsAsKuna() {
    if (m_entry == Currency::AccountingUnits) {
        m_entry = Currency::Kuna;
    }
}

void CalcCurrency::returnToKuna() {
    m_entry = Currency::Kuna;
    m_price = Currency::Kuna;
    m_start = Currency::Kuna;
    showRate(m_kunaFactor);
}

void CalcCurrency::convertTo(Currency currency, double kunaFactor, const QString& rateText) {
    if (m_entry != Currency::AccountingUnits) {
        m_entry = currency;
    }
    m_price = currency;
    m_kunaFactor = kunaFactor;
    m_converted = true;
    m_chosenByRate = false;
    showRate(kunaFactor, rateText);
}

std::optional<TypedPrice> CalcCurrency::takeEuroPriceSetAside() {
    std::optional<TypedPrice> price;
    // The swap leaves the member empty, so a second call returns none.
    price.swap(m_euroPriceSetAside);
    return price;
}

void CalcCurrency::continueInKuna() {
    // Set before saveShownRate, which shows this factor as the new rate.
    m_kunaFactor = 1.0;
    m_entry = Currency::Kuna;
    m_start = Currency::Kuna;
    m_price = Currency::Kuna;
    m_chosenByRate = false;
    saveShownRate();
}

void CalcCurrency::continueInStart() {
    if (m_entry != Currency::Euro) {
        m_entry = m_start;
    }
    m_price = m_entry;
    saveShownRate();
}

void CalcCurrency::saveShownRate() {
    // Saved first, because showRate overwrites m_rate.
    m_savedRate = m_rate;
    showRate(m_kunaFactor);
}

void CalcCurrency::showRate(double rate) {
    showRate(rate, formatNumber(rate, NumberPattern::General));
}

void CalcCurrency::showRate(double rate, const QString& text) {
    m_rate = rate;
    m_rateText = text;
}

} // namespace vesk
