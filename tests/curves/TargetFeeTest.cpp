/*
 * Checks the arithmetic behind a wished-for fee. One table feeds analyseTargetFee and compares the
 * measures it derives; a second feeds planTargetFee with a preferred route and compares the route
 * taken, the answer text and whether a refusal is given. The last test prices a service through
 * PricedSession and checks that targetFeeInput reads the same kind of input as the hand-written
 * rows. Rows share no state, and SCOPED_TRACE puts the row's name on a failure.
 */
#include "curves/TargetFee.h"

#include "CurvePricing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::PricedSession;
using testing_support::Trigger;

// Marks a measure the analysis leaves out. NaN does not equal even itself, so expectNear has to
// ask isnan; a plain comparison would fail where both sides are absent.
constexpr double kNone = std::nan("");

double orNone(const std::optional<double>& value) {
    return value.value_or(kNone);
}

void expectNear(double expected, double actual, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
    } else {
        // The tables hold two decimals, so half a unit of the second is allowed: 20000 / 283 is
        // 70.6714 and the row says 70.67. A NaN result fails here too, which catches a measure
        // that is unexpectedly absent.
        EXPECT_NEAR(expected, actual, 0.005) << what;
    }
}

// Worked on "below lowest": 20000 / 100 kn = 200 norm hours, 20000 / 26100 = 76.63 %, and the
// position is (20000 - 26100) / (30500 - 26100) = -138.64 %. Position 0 is thus the lowest total
// and 100 the highest. A measure whose divisor would be zero is expected to be absent, and so are
// the norm hours of a percentage fee.
struct AnalysisCase {
    const char* name;
    TargetFeeInput input;
    double normHours;
    double hourPriceAtChosen;
    double percentOfLowest;
    double position;
    bool below;
    bool above;
};

// A middle variant of 283 Ns at 100 kn between 26 100 and 30 500 kn, unless said otherwise.
// clang-format off
const AnalysisCase kAnalyses[] = {
    //  name              fee     price  Ns   chosen  lowest  highest factor fee%    Ns       CNs      % of lowest position below  above
    {"below lowest",     {20000,  100,   283, 28300,  26100,  30500,  1.0,   false}, 200,     70.67,   76.63,  -138.64, true,  false},
    {"between",          {28000,  100,   283, 28300,  26100,  30500,  1.0,   false}, 280,     98.94,   107.28, 43.18,   false, false},
    {"at the lowest",    {26100,  100,   283, 28300,  26100,  30500,  1.0,   false}, 261,     92.23,   100,    0,       false, false},
    {"above highest",    {40000,  100,   283, 28300,  26100,  30500,  1.0,   false}, 400,     141.34,  153.26, 315.91,  false, true},
    {"percentage fee",   {4500,   100,   0,   5000,   5000,   5000,   1.0,   true},  kNone,   kNone,   90,     kNone,   true,  false},
    {"zero price",       {4000,   0,     283, 0,      0,      0,      1.0,   false}, kNone,   14.13,   kNone,  kNone,   false, true},
    {"no variant yet",   {4000,   100,   0,   0,      3000,   5000,   1.0,   false}, 40,      kNone,   133.33, 50,      false, false},
    // Category I of "GNhidro": the lower norm hours lie above the upper ones.
    {"totals reversed",  {12000,  100,   128, 12800,  14600,  11000,  1.0,   false}, 120,     93.75,   109.09, 27.78,   false, false},
};
// clang-format on

TEST(TargetFee, Analysis) {
    for (const AnalysisCase& c : kAnalyses) {
        SCOPED_TRACE(c.name);
        const TargetFeeAnalysis analysis = analyseTargetFee(c.input);
        expectNear(c.normHours, orNone(analysis.normHours), "norm hours");
        expectNear(c.hourPriceAtChosen, orNone(analysis.hourPriceAtChosen), "hour price");
        expectNear(c.percentOfLowest, orNone(analysis.percentOfLowest), "% of lowest");
        expectNear(c.position, orNone(analysis.position), "position");
        EXPECT_EQ(c.below, analysis.belowLowest);
        EXPECT_EQ(c.above, analysis.aboveHighest);
        // The row "totals reversed" enters 14600 as lowest and 11000 as highest, so the analysis
        // must swap them before dividing: (12000 - 11000) / 3600 = 27.78 %.
        EXPECT_LE(analysis.lowest, analysis.highest);
    }
}

// The route may differ from the preferred one. A fee of 20000 against 28300 is a ratio of 0.7067,
// so the requested increase becomes a decrease of 29.33 %. A fee of 50000 would need 76.68 % more,
// beyond the 50 % still accepted, and ends in None.
struct PlanCase {
    const char* name;
    TargetFeeInput input;
    TargetRoute preferred;
    TargetRoute route;
    QString answer;
};

// clang-format off
const PlanCase kPlans[] = {
    {"decrease",             {20000, 100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::GeneralIncrease, TargetRoute::GeneralDecrease, u"29,33"_s},
    {"increase",             {40000, 100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::GeneralIncrease, TargetRoute::GeneralIncrease, u"41,34"_s},
    {"exactly 50 %",         {42450, 100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::GeneralIncrease, TargetRoute::GeneralIncrease, u"50"_s},
    {"beyond 50 %",          {50000, 100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::GeneralIncrease, TargetRoute::None,            {}},
    {"one-off price",        {50000, 100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::OneOffHourPrice, TargetRoute::OneOffHourPrice, u"176,68"_s},
    // A change in force is undone first: 10 % more than the unadjusted 28 300.
    {"from an adjusted one", {31130, 100, 255, 25470, 26100, 30500, 0.9, false}, TargetRoute::GeneralIncrease, TargetRoute::GeneralIncrease, u"10"_s},
    {"percentage fee",       {4500,  100, 0,   5000,  5000,  5000,  1.0, true},  TargetRoute::OneOffHourPrice, TargetRoute::GeneralDecrease, u"10"_s},
    {"zero price, change",   {4000,  0,   283, 0,     0,     0,     1.0, false}, TargetRoute::GeneralIncrease, TargetRoute::None,            {}},
    {"zero price, price",    {4000,  0,   283, 0,     0,     0,     1.0, false}, TargetRoute::OneOffHourPrice, TargetRoute::OneOffHourPrice, u"14,13"_s},
    {"no variant yet",       {4000,  100, 0,   0,     3000,  5000,  1.0, false}, TargetRoute::OneOffHourPrice, TargetRoute::None,            {}},
    {"no fee",               {0,     100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::OneOffHourPrice, TargetRoute::None,            {}},
    {"the price already",    {28300, 100, 283, 28300, 26100, 30500, 1.0, false}, TargetRoute::GeneralIncrease, TargetRoute::None,            {}},
};
// clang-format on

TEST(TargetFee, Plan) {
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.name);
        const TargetPlan plan = planTargetFee(c.input, c.preferred);
        EXPECT_EQ(c.route, plan.route);
        EXPECT_EQ(c.answer, plan.answer);
        // A refusal text must be present exactly when there is no route.
        EXPECT_EQ(plan.route == TargetRoute::None, !plan.refusal.isEmpty());
    }
}

// The input is read from a priced calculation as the window shows it.
TEST(TargetFee, InputFromAPricedCalculation) {
    PricedSession priced(u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s);
    const CalcState& state = priced.price(1000000.0, Trigger::Compute, 0);
    const TargetFeeInput input = targetFeeInput(state, 4500.0);
    // This service is priced by percentage: it has no norm hours and its three variants coincide
    // at 5000, as in the "percentage fee" rows above.
    EXPECT_TRUE(input.percentageFee);
    EXPECT_EQ(input.chosenAmount, 5000.0);
    EXPECT_EQ(input.lowest, 5000.0);
    EXPECT_EQ(input.highest, 5000.0);
    EXPECT_EQ(input.chosenNs, 0.0);
}

} // namespace
} // namespace vesk
