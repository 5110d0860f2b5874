#pragma once

#include <QString>

// What the input box is headed with: a budget value, or a spatial plan's accounting units.
namespace vesk {

inline const QString kBudgetValueHeading = QStringLiteral("Proračunska vrijednost");
inline const QString kAccountingUnitsHeading = QStringLiteral("Obračunske jedinice");

} // namespace vesk
