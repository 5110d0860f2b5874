#include "commands/NumberEntry.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

struct EntryCase {
    const char* text;
    PointDecimal point;
    std::optional<double> value;
};

class NumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(NumberEntryTest, ReadsTheCroatianForm) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(parseEntry(QString::fromUtf8(c.text), c.point), c.value) << c.text;
}

constexpr auto R = PointDecimal::Refused;
constexpr auto A = PointDecimal::Accepted;

INSTANTIATE_TEST_SUITE_P(
    Entries, NumberEntryTest,
    ::testing::Values(EntryCase{"10", R, 10.0}, EntryCase{" 10 ", R, 10.0},
                      EntryCase{"-5", R, -5.0}, EntryCase{"+5", R, 5.0}, EntryCase{"12,5", R, 12.5},
                      EntryCase{",5", R, 0.5}, EntryCase{"7,545", R, 7.545},
                      EntryCase{"1.500.000", R, 1500000.0}, EntryCase{"1.500,25", R, 1500.25},
                      EntryCase{"0", R, 0.0},
                      EntryCase{"10.5", R, std::nullopt}, // a point groups thousands only in threes
                      EntryCase{"1.50.000", R, std::nullopt},
                      EntryCase{"120.5", A, 120.5},  // where a decimal point is accepted
                      EntryCase{"1.234", A, 1234.0}, // ... a group of three still groups
                      EntryCase{"12,5,0", R, std::nullopt}, EntryCase{"1e3", R, std::nullopt},
                      EntryCase{"abc", R, std::nullopt}, EntryCase{"10 %", R, std::nullopt},
                      EntryCase{"", R, std::nullopt}, EntryCase{"-", R, std::nullopt},
                      EntryCase{"1 000", R, std::nullopt}));

} // namespace
} // namespace vesk
