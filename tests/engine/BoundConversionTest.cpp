#include "engine/BoundConversion.h"

#include <gtest/gtest.h>
#include <limits>

namespace vesk {
namespace {

template <typename Info> std::string caseName(const Info& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

using Limits = std::array<std::int64_t, 3>;
using Converted = std::array<std::int32_t, 3>;

struct ConversionCase {
    const char* name;
    std::int64_t lowKn;
    std::int64_t highKn;
    Limits limitKn;
    double kunaFactor;
    std::int32_t pvLow;
    std::int32_t pvHigh;
    Converted categoryLimit;
};

class BoundConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(BoundConversionTest, DividesEachAmountAndRoundsHalvesToEven) {
    const ConversionCase& c = GetParam();
    const BoundsInCurrency converted =
        kunaBoundsInCurrency(c.lowKn, c.highKn, c.limitKn, c.kunaFactor);
    EXPECT_TRUE(converted.fits) << c.name;
    EXPECT_EQ(converted.bounds.pvLow, c.pvLow) << c.name;
    EXPECT_EQ(converted.bounds.pvHigh, c.pvHigh) << c.name;
    EXPECT_EQ(converted.bounds.categoryLimit, c.categoryLimit) << c.name;
}

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BoundConversionTest, testing::Values(
    //             name             lowKn    highKn       limitKn                               factor   pvLow    pvHigh       categoryLimit
    ConversionCase{"kuna",          150'000, 150'000'000, {22'000'000, 37'000'000, 0},           1.0,     150'000, 150'000'000, {22'000'000, 37'000'000, 0}},
    ConversionCase{"euro",          150'000, 150'000'000, {22'000'000, 37'000'000, 0},           7.5,     20'000,  20'000'000,  {2'933'333, 4'933'333, 0}},
    ConversionCase{"halves",        5,       7,           {9, 11, 0},                            2.0,     2,       4,           {4, 6, 0}},
    ConversionCase{"tunnel limits", 370'000, 370'000'000, {22'000'000, 37'000'000, 150'000'000}, 7.53450, 49'107,  49'107'439,  {2'919'902, 4'910'744, 19'908'421}},
    ConversionCase{"largest 32bit", 1,       kInt32Max,   {0, 0, 0},                             1.0,     1,       kInt32Max,   {0, 0, 0}}),
    [](const auto& info) { return caseName(info); });
// clang-format on

struct RefusalCase {
    const char* name;
    std::int64_t lowKn;
    std::int64_t highKn;
    Limits limitKn;
    double kunaFactor;
    // What the session holds instead: every bound within 0 and the largest 32-bit number.
    std::int32_t heldLow;
    std::int32_t heldHigh;
    Converted heldLimit;
};

class BoundRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(BoundRefusalTest, RefusesRatherThanWrapsAndHoldsEveryBoundWithin32Bits) {
    const RefusalCase& c = GetParam();
    const BoundsInCurrency held = kunaBoundsInCurrency(c.lowKn, c.highKn, c.limitKn, c.kunaFactor);
    EXPECT_FALSE(held.fits) << c.name;
    EXPECT_EQ(held.bounds.pvLow, c.heldLow) << c.name;
    EXPECT_EQ(held.bounds.pvHigh, c.heldHigh) << c.name;
    EXPECT_EQ(held.bounds.categoryLimit, c.heldLimit) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BoundRefusalTest, testing::Values(
    //          name                        lowKn    highKn           limitKn                      factor  heldLow      heldHigh   heldLimit
    RefusalCase{"tiny currency",            150'000, 150'000'000,     {22'000'000, 37'000'000, 0}, 0.001,  150'000'000, kInt32Max, {kInt32Max, kInt32Max, 0}},
    RefusalCase{"half rounds past 32 bits", 1,       4'294'967'295LL, {0, 0, 0},                   2.0,    0,           kInt32Max, {0, 0, 0}},
    RefusalCase{"only a limit too large",   1,       2,               {3'000'000'000LL, 0, 0},     1.0,    1,           2,         {kInt32Max, 0, 0}},
    RefusalCase{"zero factor",              150'000, 150'000'000,     {0, 0, 0},                   0.0,    kInt32Max,   kInt32Max, {0, 0, 0}}),
    [](const auto& info) { return caseName(info); });
// clang-format on

TEST(RangeTextTest, JoinsGroupedBoundsWithTwoBlanksEachSide) {
    EXPECT_EQ(rangeTextFor(150'000, 150'000'000), QString::fromUtf8("150.000  do  150.000.000"));
    EXPECT_EQ(rangeTextFor(500, 35'000), QString::fromUtf8("500  do  35.000"));
    EXPECT_EQ(rangeTextFor(0, 5), QString::fromUtf8("  do  5"));
}

} // namespace
} // namespace vesk
