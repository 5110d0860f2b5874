#pragma once

#include "Currency.h"

#include <QString>

// The currency of one calculation: the value's (lblValuta), the price's and the amounts'
// (lblnNs, lblValutaF), the one the calculation started in, and the kuna one unit of the
// value is worth. Only its transitions change it, so that what a label names and what the
// figures count in are decided in one place.
namespace vesk {

class CalcCurrency {
public:
    Currency entry() const { return m_entry; }
    Currency price() const { return m_price; }
    Currency start() const { return m_start; }
    // Kuna per unit of the value's currency, the factor every curve's argument is taken by.
    double kunaFactor() const { return m_kunaFactor; }
    // Converted kn <-> € since the service was chosen: the next service asks whether to go
    // on in kuna.
    bool converted() const { return m_converted; }
    // The currency is the one "&Željena valuta" named by its rate, not a conversion's.
    bool chosenByRate() const { return m_chosenByRate; }
    // The label written after a price or an amount, and after the value.
    QString priceLabel() const { return currencyName(m_price); }
    QString entryLabel() const { return currencyName(m_entry); }

    // A calculation counting value and price in `currency`, worth `kunaFactor` kuna a unit.
    void startIn(Currency currency, double kunaFactor);
    // The same for the currency a typed rate names; a conversion made before still asks
    // whether to go on in kuna.
    void chooseRate(Currency currency, double kunaFactor);
    // The value in accounting units; the price keeps its currency.
    void countValueInUnits() { m_entry = Currency::AccountingUnits; }
    // A spatial plan's: units, no start currency, nothing converted.
    void startPlanInUnits();
    // A budget value is money: after a spatial plan the value counts in kuna.
    void countUnitsAsKuna();
    // Value, price and start in kuna at the factor in force (after a plan in kuna).
    void returnToKuna();
    // The typed value counts at the rate shown.
    void countAtRate(double kunaFactor) { m_kunaFactor = kunaFactor; }
    // The amounts converted to `currency` at `kunaFactor`; a value in accounting units
    // keeps them.
    void convertTo(Currency currency, double kunaFactor);
    void forgetConversion() { m_converted = false; }
    // The answers to whether to go on in kuna after a conversion: yes, or the currency the
    // calculation started in (the euro of a conversion stays).
    void continueInKuna();
    void continueInStart();
    // The price back in the start currency.
    void priceInStart() { m_price = m_start; }

    friend bool operator==(const CalcCurrency&, const CalcCurrency&) = default;

private:
    Currency m_entry = Currency::Kuna;
    Currency m_price = Currency::Kuna;
    Currency m_start = Currency::Kuna;
    double m_kunaFactor = 1.0;
    bool m_converted = false;
    bool m_chosenByRate = false;
};

} // namespace vesk
