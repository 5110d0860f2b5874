#include "commands/NumberEntry.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

struct EntryCase {
    const char* text;
    // Whether a point that does not group thousands may stand for the decimal sign: Refused turns
    // 10.5 down, Accepted takes 120.5.
    PointDecimal point;
    std::optional<double> value;
};

class NumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(NumberEntryTest, ReadsTheCroatianForm) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(parseEntry(QString::fromUtf8(c.text), c.point), c.value) << c.text;
}

using enum PointDecimal;

INSTANTIATE_TEST_SUITE_P(
    Entries, NumberEntryTest,
    ::testing::Values(
        EntryCase{"10", Refused, 10.0}, EntryCase{" 10 ", Refused, 10.0},
        EntryCase{"-5", Refused, -5.0}, EntryCase{"+5", Refused, 5.0},
        EntryCase{"12,5", Refused, 12.5}, EntryCase{",5", Refused, 0.5},
        EntryCase{"7,545", Refused, 7.545}, EntryCase{"1.500.000", Refused, 1500000.0},
        EntryCase{"1.500,25", Refused, 1500.25}, EntryCase{"0", Refused, 0.0},
        EntryCase{"10.5", Refused, std::nullopt}, // a point groups thousands only in threes
        EntryCase{"1.50.000", Refused, std::nullopt},
        EntryCase{"120.5", Accepted, 120.5},  // where a decimal point is accepted
        EntryCase{"1.234", Accepted, 1234.0}, // ... a group of three still groups
        EntryCase{"12,5,0", Refused, std::nullopt}, EntryCase{"1e3", Refused, std::nullopt},
        EntryCase{"abc", Refused, std::nullopt}, EntryCase{"10 %", Refused, std::nullopt},
        EntryCase{"", Refused, std::nullopt}, EntryCase{"-", Refused, std::nullopt},
        EntryCase{"1 000", Refused, std::nullopt},
        // The edges of the groups and the decimal signs.
        EntryCase{"1234.500", Refused, std::nullopt}, EntryCase{"1.2345", Refused, std::nullopt},
        EntryCase{"1.500.", Refused, std::nullopt}, EntryCase{"-1.500,", Refused, -1500.0},
        EntryCase{"+,5", Refused, 0.5}, EntryCase{",", Refused, std::nullopt},
        EntryCase{"-.5", Accepted, -0.5}, EntryCase{"5.", Accepted, std::nullopt},
        EntryCase{"1234.567", Accepted, 1234.567}, EntryCase{"1.5.5", Accepted, std::nullopt}));

} // namespace
} // namespace vesk
