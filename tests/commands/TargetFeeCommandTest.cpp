#include "commands/TargetFeeCommand.h"

#include "CommandsFixture.h"
#include "curves/TargetFee.h"
#include "curves/TargetReach.h"

#include <cmath>

namespace vesk::testing_support {
namespace {

struct ApplyCase {
    const char* name;
    QString entry;
    int category;
    bool middle;
    double fee;
    TargetRoute preferred;
    double factor;
    double hourPrice;
    QString report; // lblMV
    QString priceShown;
};

// A building design at 1 000 000 kn in category II (middle 283 Ns, 28 300,00 kn at 100) and an
// electrical consulting fee of 5 000,00 kn.
// clang-format off
const ApplyCase kCases[] = {
    {"increase",      u"Arhitekti/Projekti zgrada"_s, 2, true, 30000, TargetRoute::GeneralIncrease, 1.0601, 100,    u"Svi norma sati su povišeni za ~ 6,01 %"_s, u"100"_s},
    {"decrease",      u"Arhitekti/Projekti zgrada"_s, 2, true, 26000, TargetRoute::GeneralIncrease, 0.9187, 100,    u"Svi norma sati su umanjeni za ~ 8,13 %"_s, u"100"_s},
    {"one-off price", u"Arhitekti/Projekti zgrada"_s, 2, true, 50000, TargetRoute::OneOffHourPrice, 1.0,    176.68, {},                                        u"176,68"_s},
    {"fee",           u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s, 0, false, 4500, TargetRoute::OneOffHourPrice, 0.9, 100, u"Odabir je umanjen za ~ 10 %"_s, u"100"_s},
};
// clang-format on

// The plan runs the existing command with its box answered, so no box is shown and the
// calculation reads as if the user had typed the entry there.
TEST(TargetFeeCommand, AppliesThroughTheExistingCommands) {
    for (const ApplyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.compute(c.entry, u"1000000"_s, c.category);
        if (c.middle) {
            desk.session.render();
            desk.commands.runToolbarCommand(5);
        }
        const TargetPlan plan = planTargetFee(targetFeeInput(desk.state(), c.fee), c.preferred);
        ASSERT_NE(plan.route, TargetRoute::None) << plan.refusal.toStdString();
        applyTargetPlan(desk.commands, plan);
        EXPECT_EQ(desk.boxes.boxCount(), 0);
        EXPECT_NEAR(desk.state().adjustFactor, c.factor, 1e-9);
        EXPECT_EQ(desk.state().hourPrice, c.hourPrice);
        EXPECT_EQ(desk.view().lblMV.text, c.report);
        EXPECT_EQ(desk.view().lblcNs.text, c.priceShown);
        EXPECT_NEAR(desk.state().chosenAmount.orZero(), c.fee, c.fee * 0.01);
    }
}

TEST(TargetFeeCommand, APlanWithoutARouteChangesNothing) {
    Desk desk;
    desk.compute(u"Arhitekti/Projekti zgrada"_s, u"1000000"_s, 2);
    const CalcState before = desk.state();
    applyTargetPlan(desk.commands, TargetPlan{TargetRoute::None, {}, u"x"_s, std::nullopt});
    EXPECT_EQ(desk.state().adjustFactor, before.adjustFactor);
    EXPECT_EQ(desk.state().chosenAmount.value, before.chosenAmount.value);
    EXPECT_EQ(desk.boxes.boxCount(), 0);
}

struct ReachCase {
    const char* name;
    bool inEuro;
    double fee;
    TargetRoute preferred;
};

// A target is reached as closely as the rounding allows, to the amount the plan announced, and
// planning it again on the changed calculation proposes the same entry.
TEST(TargetFeeCommand, ReachesTheAnnouncedAmountTheSameEveryTime) {
    const ReachCase kReach[] = {
        {"euro increase", true, 6000, TargetRoute::GeneralIncrease},
        {"euro decrease", true, 4500, TargetRoute::GeneralIncrease},
        {"euro one-off price", true, 6000, TargetRoute::OneOffHourPrice},
        {"kuna increase", false, 30000, TargetRoute::GeneralIncrease},
        {"kuna one-off price", false, 29999.99, TargetRoute::OneOffHourPrice},
    };
    for (const ReachCase& c : kReach) {
        SCOPED_TRACE(c.name);
        Desk desk;
        if (c.inEuro) {
            desk.session.workingCurrency().use(Currency::Euro, TypedPrice{13.27, u"13,27"_s});
        }
        desk.compute(u"Arhitekti/Projekti zgrada"_s, c.inEuro ? u"200000"_s : u"1000000"_s, 2);
        desk.commands.runToolbarCommand(5);
        const TargetPlan first = reachTargetFee(desk.state(), c.fee, c.preferred);
        ASSERT_NE(first.route, TargetRoute::None) << first.refusal.toStdString();
        ASSERT_TRUE(first.amount);
        for (int round = 0; round < 3; ++round) {
            const TargetPlan plan = reachTargetFee(desk.state(), c.fee, c.preferred);
            EXPECT_EQ(plan.answer, first.answer) << "round " << round;
            applyTargetPlan(desk.commands, plan);
            EXPECT_EQ(desk.state().chosenAmount.shown(), *first.amount) << "round " << round;
        }
        // Within what one norm hour more or less changes.
        EXPECT_LE(std::abs(*first.amount - c.fee), c.inEuro ? 13.27 : 100.0);
    }
}

} // namespace
} // namespace vesk::testing_support
