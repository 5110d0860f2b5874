#include "Currency.h"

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

} // namespace vesk
