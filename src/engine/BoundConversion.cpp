#include "BoundConversion.h"

#include "NumberFormat.h"
#include "Rounding.h"

namespace vesk {
namespace {

std::optional<std::int32_t> convertAmount(std::int64_t kn, double kunaFactor) {
    if (kn == 0) {
        return 0;
    }
    return roundToInt32(static_cast<double>(kn) / kunaFactor);
}

} // namespace

using namespace Qt::Literals::StringLiterals;

std::optional<ConvertedBounds> convertKunaBounds(std::int64_t lowKn, std::int64_t highKn,
                                                 std::array<std::int64_t, 3> limitKn,
                                                 double kunaFactor) {
    const auto low = convertAmount(lowKn, kunaFactor);
    const auto high = convertAmount(highKn, kunaFactor);
    if (!low || !high) {
        return std::nullopt;
    }
    ConvertedBounds bounds{*low, *high, {0, 0, 0}};
    for (size_t k = 0; k < limitKn.size(); ++k) {
        const auto limit = convertAmount(limitKn[k], kunaFactor);
        if (!limit) {
            return std::nullopt;
        }
        bounds.categoryLimit[k] = *limit;
    }
    return bounds;
}

QString rangeTextFor(double low, double high) {
    return formatNumber(low, NumberPattern::Grouped) + u"  do  "_s +
           formatNumber(high, NumberPattern::Grouped);
}

} // namespace vesk
