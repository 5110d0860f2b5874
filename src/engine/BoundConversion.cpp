/*
 * Turns a service's five kuna bounds into whole amounts of the entry currency and writes a range
 * as text. The bounds are divided and rounded as doubles first, and narrowed to 32 bits only once
 * it is known whether all of them fit.
 */
#include "BoundConversion.h"

#include "NumberFormat.h"
#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {
namespace {

double amountInCurrency(std::int64_t kn, double kunaFactor) {
    // Zero skips the division, so an unset limit stays exactly 0 whatever the factor. With a
    // factor of 2, 5 kn gives 2.5 and rounds to the even 2.
    return kn == 0 ? 0.0 : roundHalfEven(static_cast<double>(kn) / kunaFactor);
}

// Not a number (a factor of 0 with a bound of 0 kuna) counts as 0.
std::int32_t heldWithin32Bits(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double top = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, 0.0, top));
}

} // namespace

using namespace Qt::Literals::StringLiterals;

BoundsInCurrency kunaBoundsInCurrency(std::int64_t lowKn, std::int64_t highKn,
                                      std::array<std::int64_t, 3> limitKn, double kunaFactor) {
    std::array<double, 5> values{amountInCurrency(lowKn, kunaFactor),
                                 amountInCurrency(highKn, kunaFactor)};
    for (size_t k = 0; k < limitKn.size(); ++k) {
        values[k + 2] = amountInCurrency(limitKn[k], kunaFactor);
    }
    const bool fits = std::all_of(values.begin(), values.end(), fitsInt32);
    const auto bound = [&](size_t i) {
        return fits ? static_cast<std::int32_t>(values[i]) : heldWithin32Bits(values[i]);
    };
    return {{bound(0), bound(1), {bound(2), bound(3), bound(4)}}, fits};
}

QString rangeTextFor(double low, double high) {
    return formatNumber(low, NumberPattern::Grouped) + u"  do  "_s +
           formatNumber(high, NumberPattern::Grouped);
}

QString rangeText(const CalcState& state) {
    return state.shownRange ? rangeTextFor(state.shownRange->low, state.shownRange->high)
                            : QString();
}

} // namespace vesk
