#include "CommandsFixture.h"
#include "curves/CurveSamples.h"

namespace vesk::testing_support {
namespace {

// "kn u €" leaves the range and limits in kuna until the next computation converts them;
// the curves are drawn over the range that computation will check, in euro.
TEST(CurveBounds, AConvertedCalculationIsSampledInItsNewCurrency) {
    Desk desk;
    desk.compute(u"Arhitekti/Projekti zgrada"_s, u"1500000"_s, 2);
    desk.commands.runToolbarCommand(5);
    const double nsMin = desk.state().nsMin;
    desk.commands.runToolbarCommand(2);
    ASSERT_EQ(desk.state().currency.kunaFactor(), 7.5);
    const CurveSamples samples = sampleCurves(desk.session.stateWithBoundsInForce(), 10);
    EXPECT_EQ(samples.low, 20000.0);
    EXPECT_EQ(samples.high, 20000000.0);
    ASSERT_TRUE(samples.job);
    EXPECT_EQ(samples.job->value, 200000.0);
    const CurveSeries& second = samples.series.at(1);
    const auto job = std::find_if(second.points.begin(), second.points.end(),
                                  [](const CurvePoint& p) { return p.value == 200000.0; });
    ASSERT_NE(job, second.points.end());
    EXPECT_EQ(job->price.nsMin, nsMin);
    // The limit of category I, 22 000 000 kn, in euro.
    ASSERT_FALSE(samples.marks.empty());
    EXPECT_EQ(samples.marks.front().value, 2933333.0);
}

} // namespace
} // namespace vesk::testing_support
