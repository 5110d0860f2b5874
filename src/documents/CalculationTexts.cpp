/*
 * Builds the shared Croatian phrases from numbers, leaving rounding and separators to formatNumber
 * so that a pattern is chosen here once for each phrase.
 */
#include "CalculationTexts.h"

#include "engine/NumberFormat.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString vatRateText(double vatRate) {
    return formatNumber(vatRate, NumberPattern::General);
}

QString vatLabel(double vatRate) {
    return u"PDV "_s + vatRateText(vatRate) + u" %"_s;
}

QString budgetValueText(const CalcState& state) {
    return formatNumber(state.budgetValue, NumberPattern::Grouped) + u" "_s +
           state.currency.entryLabel();
}

QString normHourRangeText(const CalcState& state) {
    return formatNumber(state.nsMin, NumberPattern::General) + u" - "_s +
           formatNumber(state.nsMax, NumberPattern::General);
}

QString budgetShareText(double chosenAmount, double budget) {
    // For example, 12340 out of 1000000 gives 12340 * 100 / 1000000 = 1.234, written as "1,234".
    return u"To je "_s + formatNumber(chosenAmount * 100.0 / budget, NumberPattern::Percent3) +
           u" % od proračunske vrijednosti"_s;
}

} // namespace vesk
