/*
 * Pins how numbers become text with a dot between thousands and a decimal comma, and how such text
 * is read back. A table of cases covers the patterns one by one, and separate tests cover empty
 * values and parsing. The last test ties the functions together: shownValue must return the very
 * number that parsing the formatted text gives, for a grid of awkward values and all the patterns
 * listed there.
 */
#include "engine/NumberFormat.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace vesk {
namespace {

struct FormatCase {
    double value;
    NumberPattern pattern;
    const char* text;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, ShowsWithCroatianSeparators) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberFormatTest,
    testing::Values(FormatCase{1234567, NumberPattern::Grouped, "1.234.567"},
                    FormatCase{150000000, NumberPattern::Grouped, "150.000.000"},
                    FormatCase{999, NumberPattern::Grouped, "999"},
                    FormatCase{0, NumberPattern::Grouped, ""},
                    FormatCase{2933333.4, NumberPattern::Grouped, "2.933.333"},
                    FormatCase{30000, NumberPattern::GroupedCents, "30.000,00"},
                    FormatCase{0, NumberPattern::GroupedCents, ",00"},
                    FormatCase{0.5, NumberPattern::GroupedCents, ",50"},
                    FormatCase{0, NumberPattern::Cents, "0,00"},
                    FormatCase{28267, NumberPattern::Cents, "28.267,00"},
                    FormatCase{2.675, NumberPattern::Cents, "2,68"},
                    FormatCase{1.005, NumberPattern::Cents, "1,01"},
                    FormatCase{-1234.5, NumberPattern::Cents, "-1.234,50"},
                    FormatCase{9, NumberPattern::Tenths, "9,0"},
                    FormatCase{10.25, NumberPattern::Tenths, "10,3"},
                    FormatCase{3.48, NumberPattern::Percent2, "3,48"},
                    FormatCase{12345.678, NumberPattern::Percent2, "12345,68"},
                    FormatCase{0.5, NumberPattern::Percent3, "0,500"},
                    FormatCase{34800, NumberPattern::General, "34800"},
                    FormatCase{2.5, NumberPattern::General, "2,5"},
                    FormatCase{0, NumberPattern::General, "0"},
                    FormatCase{7.545, NumberPattern::General, "7,545"}));

TEST(NumberFormatTest, EmptyValueShowsEmptyText) {
    // A missing value differs from zero, which the same pattern shows as 0,00.
    EXPECT_EQ(formatNumber(std::optional<double>{}, NumberPattern::Cents), QString());
}

TEST(NumberFormatTest, ParsesWhatItShows) {
    EXPECT_EQ(parseShownNumber(QStringLiteral("1.234.567")), 1234567.0);
    EXPECT_EQ(parseShownNumber(QStringLiteral("30.000,00")), 30000.0);
    EXPECT_EQ(parseShownNumber(QStringLiteral(",50")), 0.5);
    EXPECT_EQ(parseShownNumber(QStringLiteral("-1.234,50")), -1234.5);
    EXPECT_EQ(parseShownNumber(QStringLiteral("7,545")), 7.545);
    // Text that is not wholly a number yields no value: "12a" is refused outright instead of being
    // read as 12.
    EXPECT_FALSE(parseShownNumber(QString()).has_value());
    EXPECT_FALSE(parseShownNumber(QStringLiteral("12a")).has_value());
    EXPECT_FALSE(parseShownNumber(QStringLiteral("-")).has_value());
}

} // namespace
} // namespace vesk

namespace vesk {
namespace {

TEST(NumberFormatTest, ShownValueIsWhatTheTextReadsBack) {
    const std::array patterns{NumberPattern::General,      NumberPattern::Grouped,
                              NumberPattern::GroupedCents, NumberPattern::Cents,
                              NumberPattern::Tenths,       NumberPattern::Percent2,
                              NumberPattern::Percent3};
    // The large values probe the edge of double precision. Above 2^53, about 9.007e15,
    // neighbouring doubles are 2 apart, so 9.3e15 + 2 is the very next one after 9.3e15.
    for (const double value :
         {0.0, -0.0, 0.5, 2.675, 1.005, -1234.5, 34800.0, 10.25, 28267.4999, 369999999.995,
          1.0 / 3.0, 12345678901234.56, 7.545, 7.6e12 + 0.0005, 5e14 + 0.25, 9.3e15 + 2}) {
        for (const NumberPattern pattern : patterns) {
            // Grouped shows zero as empty text, which parses to no value, so the fallback has to
            // be 0.0.
            const double readBack = parseShownNumber(formatNumber(value, pattern)).value_or(0.0);
            EXPECT_EQ(shownValue(value, pattern), readBack)
                << value << " pattern " << static_cast<int>(pattern);
            // Equality treats 0.0 and -0.0 as the same, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(shownValue(value, pattern)), std::signbit(readBack))
                << value << " pattern " << static_cast<int>(pattern);
        }
    }
}

} // namespace
} // namespace vesk
