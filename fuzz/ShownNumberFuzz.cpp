// Numbers as the window and the documents show them: any text read as a shown number, and any
// value written in every pattern and read back.
#include "FuzzSupport.h"
#include "engine/NumberFormat.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

using vesk::NumberPattern;

constexpr std::array kPatterns{NumberPattern::General,      NumberPattern::Grouped,
                               NumberPattern::GroupedCents, NumberPattern::Cents,
                               NumberPattern::Tenths,       NumberPattern::Percent2,
                               NumberPattern::Percent3};

// Twelve digits, the most the budget box takes; every amount the program shows is smaller.
// Far above it (from 2^52 / 10^decimals) a value keeps digits its text does not show.
constexpr double kLargestAmount = 1e12;

bool isShownCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-' || c == u'e' ||
           c == u'+';
}

void checkValue(double value) {
    for (const NumberPattern pattern : kPatterns) {
        const QString shown = vesk::formatNumber(value, pattern);
        if (!std::isfinite(value)) {
            VESK_FUZZ_CHECK(shown.isEmpty());
            VESK_FUZZ_CHECK(vesk::shownValue(value, pattern) == 0.0);
            continue;
        }
        for (const QChar c : shown) {
            VESK_FUZZ_CHECK(isShownCharacter(c));
        }
        // The exponent form is General's alone.
        VESK_FUZZ_CHECK(pattern == NumberPattern::General || !shown.contains(u'e'));
        // General's 15 digits can round the largest doubles past the largest one.
        const std::optional<double> read = vesk::parseShownNumber(shown);
        VESK_FUZZ_CHECK(read || shown.isEmpty() || pattern == NumberPattern::General);
        if (!read) {
            VESK_FUZZ_CHECK(!(std::fabs(value) < kLargestAmount) ||
                            vesk::shownValue(value, pattern) == 0.0);
            continue;
        }
        if (std::fabs(value) < kLargestAmount) {
            VESK_FUZZ_CHECK(vesk::shownValue(value, pattern) == *read);
        }
        // What is read back shows as the same text.
        VESK_FUZZ_CHECK(vesk::formatNumber(*read, pattern) == shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<double> parsed = vesk::parseShownNumber(vesk::fuzz::fuzzText(data, size));
    if (parsed) {
        checkValue(*parsed);
    }
    // The same bytes as a computed value: every double, infinities and NaNs too.
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data + size - sizeof(double), sizeof(double));
        checkValue(value);
    }
    return 0;
}
