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

QString euroRateText() {
    return QStringLiteral("7,5345");
}

double euroPriceOfKuna(double kuna) {
    return roundHalfEven(kuna / kEuroRate, 2);
}

double kunaPriceOfEuro(double euro) {
    return roundHalfEven(euro * kEuroRate, 2);
}

} // namespace vesk
