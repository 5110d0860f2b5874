/*
 * Turns a currency into the label shown after amounts or the code that gets stored, and converts
 * norm-hour prices between kuna and euro at one fixed rate, rounded to two decimals.
 */
#include "Currency.h"

#include "Rounding.h"

namespace vesk {

QString currencyName(Currency currency) {
    switch (currency) {
    case Currency::None:
        return {};
    case Currency::Kuna:
        return QStringLiteral("kn");
    case Currency::Euro:
        return QStringLiteral("€");
    case Currency::ChosenUnit:
        return QStringLiteral("v.j.");
    case Currency::AccountingUnits:
        return QStringLiteral("o.j.");
    }
    return {};
}

// Every currency but the euro is stored as "kn", so only Kuna and Euro survive a round trip
// through workingCurrencyOfCode.
QString workingCurrencyCode(Currency currency) {
    return currency == Currency::Euro ? QStringLiteral("EUR") : QStringLiteral("kn");
}

std::optional<Currency> workingCurrencyOfCode(QStringView code) {
    if (code == u"EUR") {
        return Currency::Euro;
    }
    if (code == u"kn") {
        return Currency::Kuna;
    }
    return std::nullopt;
}

QString euroRateText() {
    return QStringLiteral("7,5345");
}

// 100 kn gives 13.27, which kunaPriceOfEuro turns into 99.98, so a round trip can lose a little.
double euroPriceOfKuna(double kuna) {
    return roundHalfEven(kuna / kEuroRate, 2);
}

double kunaPriceOfEuro(double euro) {
    return roundHalfEven(euro * kEuroRate, 2);
}

} // namespace vesk
