// The number every prompt reads (hour price, tax rate, exchange rate, norm hours, deviations):
// any answer is a finite number or refused, and a number the program shows reads back as itself.
#include "FuzzSupport.h"
#include "commands/NumberEntry.h"
#include "engine/NumberFormat.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

using vesk::NumberPattern;
using vesk::PointDecimal;

constexpr std::array kPatterns{NumberPattern::General,      NumberPattern::Grouped,
                               NumberPattern::GroupedCents, NumberPattern::Cents,
                               NumberPattern::Tenths,       NumberPattern::Percent2,
                               NumberPattern::Percent3};

// Twelve digits, the most the budget box takes; every amount the program shows is smaller.
constexpr double kLargestAmount = 1e12;

// A shown number typed back into a prompt, in either reading of ".".
void checkShownReadsBack(double value) {
    if (!(std::fabs(value) < kLargestAmount)) {
        return;
    }
    for (const NumberPattern pattern : kPatterns) {
        const QString shown = vesk::formatNumber(value, pattern);
        if (shown.isEmpty() || shown.contains(u'e')) {
            continue; // an empty box, or General's exponent form, which no prompt offers
        }
        const double expected = vesk::shownValue(value, pattern);
        VESK_FUZZ_CHECK(vesk::parseEntry(shown) == expected);
        VESK_FUZZ_CHECK(vesk::parseEntry(shown, PointDecimal::Accepted) == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString answer = vesk::fuzz::fuzzText(data, size);
    const std::optional<double> strict = vesk::parseEntry(answer);
    const std::optional<double> lenient = vesk::parseEntry(answer, PointDecimal::Accepted);
    if (strict) {
        VESK_FUZZ_CHECK(std::isfinite(*strict));
        // Accepting a decimal point never changes what a Croatian entry means.
        VESK_FUZZ_CHECK(lenient == strict);
        checkShownReadsBack(*strict);
    }
    if (lenient) {
        VESK_FUZZ_CHECK(std::isfinite(*lenient));
        checkShownReadsBack(*lenient);
    }
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data + size - sizeof(double), sizeof(double));
        checkShownReadsBack(value);
    }
    return 0;
}
