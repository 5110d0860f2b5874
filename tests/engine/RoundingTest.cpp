/*
 * Checks the rounding that the fee engine relies on, with halves going either to the even
 * neighbour or away from zero. A decimal half is judged by how the number reads, not by its binary
 * value. The remaining tests cover signs, NaN and infinity, and the conversion to 32-bit integers,
 * which returns an empty result instead of wrapping. The range check that skips the rounding must
 * agree with rounding first.
 */
#include "engine/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vesk {
namespace {

// One input has two expected results: even for halves going to the even digit, away for halves
// going away from zero. They differ only at a half whose lower neighbour is even, as 384.5 gives
// 384 or 385.
struct RoundCase {
    const char* name;
    double value;
    int decimals;
    double even;
    double away;
};

class RoundingTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, RoundsAsTheValueReadsInDecimal) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.even) << c.name;
    EXPECT_EQ(roundDecimal(c.value, c.decimals, HalfRule::AwayFromZero), c.away) << c.name;
}

// The double for 1.005 lies just below it, so plain binary rounding would give 1.0 under both
// rules; read as decimal it is a half, and away from zero gives 1.01. For 0.49999999999999994,
// adding 0.5 and taking the floor would wrongly give 1. Near 2^52 and beyond, adding 0.5 can
// itself be inexact, so the large cases guard against that shortcut too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundingTest,
    testing::Values(RoundCase{"half down to even", 384.5, 0, 384, 385},
                    RoundCase{"half up to even", 385.5, 0, 386, 386},
                    RoundCase{"below half", 305.49, 0, 305, 305},
                    RoundCase{"negative half", -2.5, 0, -2, -3},
                    RoundCase{"middle phase 10.5", 10.5, 0, 10, 11},
                    RoundCase{"decimal half 21.35", 21.35, 1, 21.4, 21.4},
                    RoundCase{"decimal half 21.25", 21.25, 1, 21.2, 21.3},
                    RoundCase{"binary neighbour 2.675", 2.675, 2, 2.68, 2.68},
                    RoundCase{"binary neighbour 1.005", 1.005, 2, 1.0, 1.01},
                    RoundCase{"not a half", 0.1 + 0.2, 1, 0.3, 0.3},
                    RoundCase{"large money", 369999999.995, 2, 370000000.0, 370000000.0},
                    RoundCase{"whole stays", 28268.0, 2, 28268.0, 28268.0},
                    RoundCase{"just below a half", 0.49999999999999994, 0, 0, 0},
                    RoundCase{"odd half below 2^52", 4503599627370495.5, 0, 4503599627370496.0,
                              4503599627370496.0},
                    RoundCase{"even half below 2^52", 4503599627370494.5, 0, 4503599627370494.0,
                              4503599627370495.0},
                    RoundCase{"whole beyond 2^53", 9007199254740994.0, 0, 9007199254740994.0,
                              9007199254740994.0},
                    RoundCase{"half above 10^15", 1e15 + 0.5, 0, 1e15, 1e15 + 1},
                    RoundCase{"negative below half", -305.49, 0, -305, -305},
                    RoundCase{"negative cents", -1.236, 2, -1.24, -1.24},
                    RoundCase{"infinity", HUGE_VAL, 0, HUGE_VAL, HUGE_VAL}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, so the labels must still differ once their blanks and dots are replaced.
        std::string name = info.param.name;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char may hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign has to be tested through signbit.
TEST(RoundingTest, ANegativeValueRoundedToZeroKeepsItsSign) {
    for (const double value : {-0.4, -0.5, -0.0}) {
        EXPECT_TRUE(std::signbit(roundHalfEven(value))) << value;
        EXPECT_TRUE(std::signbit(roundDecimal(value, 0, HalfRule::AwayFromZero))) << value;
    }
    EXPECT_FALSE(std::signbit(roundHalfEven(0.5)));
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(RoundingTest, WholeNumbersBeyond32BitsAreRefusedNotWrapped) {
    EXPECT_EQ(roundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(roundToInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    // The limits are not symmetric. -2147483648.5 rounds to the even -2147483648 and fits, while
    // 2147483647.5 rounds to the even 2147483648 and does not.
    EXPECT_EQ(roundToInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(roundToInt32(-2147483649.5).has_value());
    EXPECT_FALSE(roundToInt32(2147483647.5).has_value());
    EXPECT_FALSE(roundToInt32(370000000.0 * 10).has_value());
    EXPECT_FALSE(roundToInt32(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(RoundingTest, TheRangeCheckWithoutRoundingAgreesWithRoundingFirst) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double edge : {-2147483649.5, -2147483648.5, -2147483648.0, 0.0, 2147483646.5,
                              2147483647.0, 2147483647.5, 2147483648.5}) {
        // The doubles directly beside an edge are tested with it, since a comparison that is
        // strict where it should be inclusive goes wrong exactly there.
        for (const double value : {std::nextafter(edge, -inf), edge, std::nextafter(edge, inf)}) {
            EXPECT_EQ(roundsIntoInt32(value), fitsInt32(roundHalfEven(value))) << value;
        }
    }
    EXPECT_TRUE(roundsIntoInt32(-2147483648.5));
    EXPECT_FALSE(roundsIntoInt32(2147483647.5));
    EXPECT_FALSE(roundsIntoInt32(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(roundsIntoInt32(inf));
}

} // namespace
} // namespace vesk
