#pragma once

#include "Currency.h"
#include "TypedPrice.h"

#include <QString>
#include <optional>

// The currency of one calculation: the value's (lblValuta), the price's and the amounts'
// (lblnNs, lblValutaF), the one the calculation started in, the kuna one unit of the value is
// worth, and the rate in force for the next value (lblKurs). Only its transitions change it,
// so that what a label names and what the figures count in are decided in one place.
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

    // The rate in force for the next value, kuna a unit, and as lblKurs shows it.
    double rate() const { return m_rate; }
    const QString& rateText() const { return m_rateText; }
    // The rate lblKurs showed when the question whether to go on in kuna was answered.
    double savedRate() const { return m_savedRate; }
    // The calculation in force was started in euro at the fixed rate.
    bool atFixedEuroRate() const { return m_atFixedEuroRate; }
    // Euro for one unit of the currency that "&Željena valuta" chose in euro; the next
    // service starts its calculation in that currency ("v.j.") instead of euro.
    std::optional<double> chosenUnitInEuro() const { return m_chosenUnitInEuro; }
    // The euro price a conversion to kuna put aside; the way back to euro restores it.
    const std::optional<TypedPrice>& euroPriceSetAside() const { return m_euroPriceSetAside; }

    // A calculation counting value and price in `currency`, worth `kunaFactor` kuna a unit.
    void startIn(Currency currency, double kunaFactor);
    // A calculation in kuna at the rate 1, not at the fixed euro rate.
    void startInKuna();
    // The working currency euro: the chosen unit's, unless there is none or the value counts
    // in accounting units (then the value stays in them), else euro at the fixed rate; the
    // euro price set aside is forgotten.
    void enterWorkingEuro(bool valueInUnits);
    // Back in kuna at the rate 1 after a calculation at the fixed euro rate; false, changing
    // nothing, when the calculation was not at it.
    bool leaveFixedEuroRate(bool valueInUnits);
    // The unit of a currency chosen in euro, for the next service; forgotten once it started.
    void chooseUnitInEuro(double euroPerUnit) { m_chosenUnitInEuro = euroPerUnit; }
    void forgetChosenUnit() { m_chosenUnitInEuro.reset(); }
    // The same as startIn for the currency a typed rate names, the rate shown as typed; a
    // conversion made before still asks whether to go on in kuna.
    void chooseRate(Currency currency, double kunaFactor, const QString& typed);
    // The value in accounting units; the price keeps its currency.
    void countValueInUnits() { m_entry = Currency::AccountingUnits; }
    // A spatial plan's: units, no start currency, nothing converted.
    void startPlanInUnits();
    // A budget value is money: after a spatial plan the value counts in kuna.
    void countUnitsAsKuna();
    // Value, price and start in kuna at the factor in force (after a plan in kuna), which
    // the rate shows.
    void returnToKuna();
    // The typed value counts at the rate shown.
    void countAtShownRate() { m_kunaFactor = m_rate; }
    void countAtRate(double kunaFactor) { m_kunaFactor = kunaFactor; }
    // The amounts converted to `currency` at `kunaFactor`, which the rate shows as
    // `rateText`; a value in accounting units keeps them.
    void convertTo(Currency currency, double kunaFactor, const QString& rateText);
    void forgetConversion() { m_converted = false; }
    // The euro price a conversion to kuna puts aside, and the way back's taking it again.
    void setEuroPriceAside(const TypedPrice& price) { m_euroPriceSetAside = price; }
    std::optional<TypedPrice> takeEuroPriceSetAside();
    // The answers to whether to go on in kuna after a conversion: yes, or the currency the
    // calculation started in (the euro of a conversion stays). The rate shown is kept as
    // the saved rate, and the factor shown instead.
    void continueInKuna();
    void continueInStart();
    // The price back in the start currency.
    void priceInStart() { m_price = m_start; }
    // The rate in force for the next value, shown "General" or as typed.
    void showRate(double rate);
    void showRate(double rate, const QString& text);

    friend bool operator==(const CalcCurrency&, const CalcCurrency&) = default;

private:
    void saveShownRate();

    Currency m_entry = Currency::Kuna;
    Currency m_price = Currency::Kuna;
    Currency m_start = Currency::Kuna;
    double m_kunaFactor = 1.0;
    bool m_converted = false;
    bool m_chosenByRate = false;
    double m_rate = 1.0;
    QString m_rateText = QStringLiteral("1");
    double m_savedRate = 1.0;
    bool m_atFixedEuroRate = false;
    std::optional<double> m_chosenUnitInEuro;
    std::optional<TypedPrice> m_euroPriceSetAside;
};

} // namespace vesk
