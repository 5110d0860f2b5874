#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The currency a value or a price counts in. Kuna is the regulation's; an amount in any other
// currency is its kuna amount divided by the rate in force (`CalcState::kunaFactor`).
namespace vesk {

enum class Currency {
    None,            // a spatial plan's price before a service is priced in money again
    Kuna,            // "kn"
    Euro,            // "€": by a conversion, or a chosen rate that is the euro's
    ChosenUnit,      // "v.j.": a chosen rate of a currency without a name
    AccountingUnits, // "o.j.": the units a spatial plan is measured in
};

// The label the window and the documents write after an amount.
QString currencyName(Currency currency);

// The working currency as the settings and the saved calculations store it: "kn" or "EUR";
// another text is none.
QString workingCurrencyCode(Currency currency);
std::optional<Currency> workingCurrencyOfCode(QStringView code);

// Kuna for one euro, fixed by law for the changeover of 1 January 2023; amounts in kuna
// that the regulation states are read at it.
inline constexpr double kEuroRate = 7.5345;
// The rate a conversion of a calculation in kuna takes before any other was used, and the one
// a typed rate names the euro by.
inline constexpr double kStandardEuroRate = 7.5;
// The rate as lblKurs shows it.
QString euroRateText();

// The euro price of a norm hour that a kuna price gives at the fixed rate, to the cent.
double euroPriceOfKuna(double kuna);
// The kuna price of a euro price at the fixed rate, to the lipa.
double kunaPriceOfEuro(double euro);

} // namespace vesk
