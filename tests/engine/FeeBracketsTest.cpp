/*
 * Checks the two electrical percentage tables, one for consulting and one for supervision, and the
 * lookup that picks a rate for a value in kuna. The first test proves the shape of the tables:
 * infinite at both outer ends, neighbours touching. The parameterized test then pins the rates
 * around the bounds, choosing the table by a flag in each case.
 */
#include "engine/FeeBrackets.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(FeeBracketsTest, TablesCoverEveryValueWithoutGapOrOverlap) {
    for (const auto brackets : {electricalConsultingBrackets(), electricalSupervisionBrackets()}) {
        ASSERT_FALSE(brackets.empty());
        EXPECT_TRUE(std::isinf(brackets.front().fromKuna) && brackets.front().fromKuna < 0);
        EXPECT_TRUE(std::isinf(brackets.back().belowKuna) && brackets.back().belowKuna > 0);
        // Starts at 1 because each step looks back at the previous bracket. The shared bound must
        // be the very same double: a gap would leave a value without a rate, an overlap would give
        // it two.
        for (size_t i = 1; i < brackets.size(); ++i) {
            EXPECT_EQ(brackets[i].fromKuna, brackets[i - 1].belowKuna) << i;
            EXPECT_LT(brackets[i].fromKuna, brackets[i].belowKuna) << i;
        }
    }
}

struct BracketCase {
    const char* name;
    bool supervision;
    double kuna;
    double rate;
};

class BracketOfTest : public testing::TestWithParam<BracketCase> {};

TEST_P(BracketOfTest, TheBoundBelongsToTheUpperBracket) {
    const BracketCase& c = GetParam();
    const auto brackets =
        c.supervision ? electricalSupervisionBrackets() : electricalConsultingBrackets();
    EXPECT_EQ(bracketOf(brackets, c.kuna).ratePercent, c.rate);
}

// The last bounds of the tables differ, 31446300 for consulting and 31466300 for supervision, so
// each table is also tried at the other's bound. Supervision at 31446300 must still give 1.55, not
// yet 1.5.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BracketOfTest,
    testing::Values(BracketCase{"supervision_below_first", true, 81399, 3.8},
                    BracketCase{"supervision_at_first", true, 81400, 3.5},
                    BracketCase{"supervision_just_below_first", true, 81399.999, 3.8},
                    BracketCase{"supervision_half_million", true, 500000, 2.64},
                    BracketCase{"supervision_at_consulting_last", true, 31446300, 1.55},
                    BracketCase{"supervision_below_last", true, 31466299, 1.55},
                    BracketCase{"supervision_at_last", true, 31466300, 1.5},
                    BracketCase{"supervision_huge", true, 1e15, 1.5},
                    BracketCase{"consulting_below_first", false, 403299, 0.64},
                    BracketCase{"consulting_at_first", false, 403300, 0.5},
                    BracketCase{"consulting_below_last", false, 31446299, 0.5},
                    BracketCase{"consulting_at_last", false, 31446300, 0.4},
                    BracketCase{"consulting_at_supervision_last", false, 31466300, 0.4},
                    BracketCase{"consulting_tiny", false, 0.5, 0.64}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vesk
