// The batch's numbers: the same text as QString::number(v, 'f', shortest), over the values a
// price takes and over the whole range of doubles.
#include "cli/ShortestDecimal.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace vesk::cli {
namespace {

QByteArray shortest(double value) {
    // writeShortestDecimal is given no length, so the buffer must have its full room before the
    // call. The function returns the end of what it wrote, and the distance from the start is the
    // length to keep.
    QByteArray text(kShortestDecimalRoom, '\0');
    text.truncate(writeShortestDecimal(text.data(), value) - text.data());
    return text;
}

QByteArray qtText(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest).toLatin1();
}

TEST(ShortestDecimal, WritesPlainDecimals) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const std::pair<double, QByteArray> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {35333.75, "35333.75"},
        {-5.5, "-5.5"},
        {0.1, "0.1"},
        {1e-7, "0.0000001"},
        {1e20, "100000000000000000000"},
        {1.7161245835854874e17, "171612458358548740"}, // digits past 17 are zeros
        {9007199254740991.0, "9007199254740991"},
        {9007199254740993.0, "9007199254740992"},
        {-1.7976931348623157e308, "-17976931348623157" + QByteArray(308 - 16, '0')},
        {5e-324, {}}, // only against Qt
        {kInf, "inf"},
        {-kInf, "-inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& [value, text] : cases) {
        // An empty expected text means the case has no literal to compare with and is checked
        // against Qt alone.
        if (!text.isEmpty()) {
            EXPECT_EQ(shortest(value), text) << text.constData();
        }
        EXPECT_EQ(shortest(value), qtText(value)) << value;
    }
}

TEST(ShortestDecimal, MatchesQtOverTheRangeOfDoubles) {
    // The fixed seed gives the same sequence on every run, so the index printed by a failure leads
    // back to the same value.
    std::mt19937_64 random(18);
    for (int i = 0; i < 200000; ++i) {
        double value = 0.0;
        switch (i % 4) {
        case 0: // cents of amounts
            // Amounts from 0 to 99,999,999.99.
            value = static_cast<double>(random() % 10'000'000'000) / 100.0;
            break;
        case 1: // whole numbers around 2^53
            // Above 2^53 neighbouring doubles are 2 apart, so the odd numbers there are rounded by
            // the conversion.
            value = static_cast<double>((std::uint64_t{1} << 53) - 5000 + random() % 10000);
            break;
        case 2: // any scale
            // Dropping 11 bits leaves 53, which a double holds exactly; the exponent then runs
            // from -140 to 59.
            value = std::ldexp(static_cast<double>(random() >> 11),
                               static_cast<int>(random() % 200) - 140);
            break;
        // Raw bits also reach the infinities, NaNs and subnormal numbers that arithmetic on whole
        // numbers would hardly produce.
        default: { // any bits
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            break;
        }
        }
        // Odd indexes are the cases 1 and 3, so the whole numbers and the raw bits change sign
        // while the other two kinds stay as drawn.
        if (i % 2 == 1) {
            value = -value;
        }
        ASSERT_EQ(shortest(value), qtText(value)) << "value " << i;
    }
}

} // namespace
} // namespace vesk::cli
