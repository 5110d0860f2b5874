/*
 * Checks the sampled price curves against the prices a session works out from typed input. The
 * parameterized test samples a service's curves, then prices a spread of their points again, each
 * in a fresh session, so the sampler and the session must agree exactly. The tests after it pin
 * where the curves start and end, which bounds are marked and where the current job lies. The last
 * ones need no session: they cover an empty state, the spacing of the sampled values and the CSV
 * text.
 */
#include "curves/CurveSamples.h"

#include "CurvePricing.h"
#include "curves/CurveCsv.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::PricedSession;
using testing_support::Trigger;

// One service to sweep: the menu path that selects it, the action that follows the typing and sets
// off the price, and the kind and number of curves expected. The trigger has to fit the series, as
// Category needs a category on each of them and Scale a map scale, while Compute takes no option.
struct FamilyCase {
    const char* name;
    QString entry;
    Trigger trigger;
    CurveKind kind;
    int seriesCount;
};

// clang-format off
const FamilyCase kFamilies[] = {
    {"design",                 u"Arhitekti/Projekti zgrada"_s,                      Trigger::Category, CurveKind::NormHours,     5},
    {"design, three",          u"Arhitekti/Vodovod i kan. u zgradama"_s,            Trigger::Category, CurveKind::NormHours,     3},
    {"sewers refuse high",     u"Građ. inž./Niskogradnja/Vanjski vodovod i kanali"_s, Trigger::Category, CurveKind::NormHours,   5},
    {"study",                  u"Građ. inž./Geotehnički elaborat"_s,                Trigger::Category, CurveKind::NormHours,     5},
    {"consulting",             u"Nadzor i savjet/Savjetovanje/Arhitekti"_s,         Trigger::Compute,  CurveKind::NormHours,     1},
    {"supervision",            u"Nadzor i savjet/Nadzor/zgrada"_s,                  Trigger::Category, CurveKind::NormHours,     5},
    {"supervision, landscape", u"Nadzor i savjet/Nadzor/krajobraznog uređenja"_s,   Trigger::Category, CurveKind::NormHours,     5},
    {"spatial plan",           u"Prost. plan/PPPPO"_s,                              Trigger::Compute,  CurveKind::UnitNormHours, 1},
    {"urban plan, scales",     u"Prost. plan/UPU naselja"_s,                        Trigger::Scale,    CurveKind::UnitNormHours, 3},
    {"electrical design",      u"El. inž./E. instalacije u građevinama"_s,          Trigger::Category, CurveKind::PercentageFee, 6},
    {"electrical consulting",  u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s,  Trigger::Compute,  CurveKind::PercentageFee, 1},
    {"electrical supervision", u"Nadzor i savjet/Nadzor/elektro. inž. radova"_s,    Trigger::Compute,  CurveKind::PercentageFee, 1},
};
// clang-format on

class CurveFamilies : public ::testing::TestWithParam<FamilyCase> {};

// Every sampled point is the price a user gets by typing that value and clicking that
// option: a spread of points from each series, both ends included.
TEST_P(CurveFamilies, PointsAreFullPricesAtTheirValues) {
    const FamilyCase& family = GetParam();
    const PricedSession chosen(family.entry);
    const CurveSamples samples = sampleCurves(chosen.session.state(), 40);
    ASSERT_EQ(samples.kind, family.kind);
    ASSERT_EQ(static_cast<int>(samples.series.size()), family.seriesCount);
    for (const CurveSeries& series : samples.series) {
        ASSERT_GE(series.points.size(), 10U) << series.name.toStdString();
        // Scale series pass 1000, 2000 or 5000 and category series their number. The rest pass 0,
        // which price() does not read under Compute.
        const int option = family.trigger == Trigger::Scale ? series.mapScale
                           : series.category                ? series.category->number()
                                                            : 0;
        // Every seventh point is priced, and the inner loop adds the last one because the step
        // need not land on it. With 40 points the step reaches 0, 7 and so on up to 35, and index
        // 39 comes from the inner loop.
        for (size_t i = 0; i < series.points.size(); i += 7) {
            for (const size_t at : {i, series.points.size() - 1}) {
                const CurvePoint& point = series.points[at];
                SCOPED_TRACE(series.name.toStdString() + " at " + std::to_string(point.value));
                // A new session per point is needed because type() appends its keys to the text
                // already in the box. It also writes the value without decimals, so a sampled
                // value has to be whole to be reproduced.
                PricedSession session(family.entry);
                const CalcState& priced = session.price(point.value, family.trigger, option);
                // A percentage fee is a single amount, so amountMin is compared with the chosen
                // amount and the hour and total ranges are passed over.
                if (family.kind == CurveKind::PercentageFee) {
                    EXPECT_EQ(point.price.amountMin, priced.chosenAmount.orZero());
                    continue;
                }
                EXPECT_EQ(point.price.nsMin, priced.nsMin);
                EXPECT_EQ(point.price.nsMax, priced.nsMax);
                EXPECT_EQ(point.price.amountMin, priced.totalMin.orZero());
                EXPECT_EQ(point.price.amountMax, priced.totalMax.orZero());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFamily, CurveFamilies, ::testing::ValuesIn(kFamilies), [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest accepts letters, digits and underscores in these names, so each other
        // character becomes an underscore: "design, three" turns into design__three. The names
        // must still differ after this. The cast keeps a negative char away from isalnum, where it
        // would be undefined.
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Finds a curve by its exact label. The result refers into the samples passed in, so they must
// outlive it, which is why the tests keep them in a local variable.
const CurveSeries& seriesNamed(const CurveSamples& samples, const QString& name) {
    for (const CurveSeries& series : samples.series) {
        if (series.name == name) {
            return series;
        }
    }
    // Static, so that the reference returned for a missing name stays valid after the function
    // ends. ADD_FAILURE marks the test as failed without stopping it, so something must still be
    // returned.
    static const CurveSeries kNone;
    ADD_FAILURE() << "no series " << name.toStdString();
    return kNone;
}

// A category ends where the program starts refusing it, and the limit is marked there.
TEST(CurveSamples, CategoryEndsAtItsLimitAndTheLimitIsMarked) {
    const PricedSession chosen(u"Arhitekti/Projekti zgrada"_s);
    const CalcState& state = chosen.session.state();
    // With a limit of zero the checks below would ask for a mark at 0 and a last point at -1, so
    // the test stops here instead.
    ASSERT_NE(state.categoryLimit[0], 0);
    const CurveSamples samples = sampleCurves(state);
    ASSERT_FALSE(samples.marks.empty());
    EXPECT_EQ(samples.marks.front().value, state.categoryLimit[0]);
    const CurveSeries& first = seriesNamed(samples, u"I"_s);
    // The limit itself is already refused and the values are whole, so the last point lies one
    // below it. Category V, by contrast, runs to the top of the state's range.
    EXPECT_EQ(first.points.back().value, state.categoryLimit[0] - 1);
    EXPECT_EQ(seriesNamed(samples, u"V"_s).points.back().value, state.pvHigh);
}

// External sewers rule out categories IV and V up to 220 000 kn and V up to 1 500 000 kn.
TEST(CurveSamples, CategoriesTheCurvesRefuseStartAboveTheirBound) {
    const PricedSession chosen(u"Građ. inž./Niskogradnja/Vanjski vodovod i kanali"_s);
    const CurveSamples samples = sampleCurves(chosen.session.state());
    // For IV and V the test fixes the side of the bound and not the exact first point. Category
    // III has no such bound and must begin at the low end of the samples.
    EXPECT_GT(seriesNamed(samples, u"IV"_s).points.front().value, 220000.0);
    EXPECT_GT(seriesNamed(samples, u"V"_s).points.front().value, 1500000.0);
    EXPECT_EQ(seriesNamed(samples, u"III"_s).points.front().value, samples.low);
}

// The urban plans' scale rules: 1:2000 and 1:5000 from 5 000 units, 1:5000 below 35 000.
TEST(CurveSamples, ScalesFollowTheirUnitRules) {
    const PricedSession chosen(u"Prost. plan/UPU naselja"_s);
    const CurveSamples samples = sampleCurves(chosen.session.state());
    EXPECT_EQ(seriesNamed(samples, u"M 1:1000"_s).points.front().value, 500.0);
    EXPECT_GE(seriesNamed(samples, u"M 1:2000"_s).points.front().value, 5000.0);
    // Strictly below, since 35 000 units is the first value without 1:5000. The 5 000 of the line
    // above may itself be a point of 1:2000.
    EXPECT_LT(seriesNamed(samples, u"M 1:5000"_s).points.back().value, 35000.0);
}

// Each bracket bound is marked, and the fee steps exactly there: 81 399 kn at 3.8 %,
// 81 400 kn at 3.5 %.
TEST(CurveSamples, BracketFeesStepAtTheirBounds) {
    const PricedSession chosen(u"Nadzor i savjet/Nadzor/elektro. inž. radova"_s);
    const CurveSamples samples = sampleCurves(chosen.session.state());
    ASSERT_EQ(samples.marks.size(), 12U);
    EXPECT_EQ(samples.marks.front().value, 81400.0);
    // A mark is named after the rate that begins at it: 3,5 % is what the point at 81 400 kn is
    // charged below.
    EXPECT_EQ(samples.marks.front().name, u"3,5 %"_s);
    const CurveSeries& fee = samples.series.front();
    // Looks a point up by its exact value, without interpolation, so both sides of the bound must
    // have been sampled themselves. The 0.0 after the failure must stay a double, because the
    // lambda's two returns have to deduce the same type.
    const auto at = [&](double value) {
        for (const CurvePoint& point : fee.points) {
            if (point.value == value) {
                return point.price.amountMin;
            }
        }
        ADD_FAILURE() << "no point at " << value;
        return 0.0;
    };
    // One kuna more lowers the fee by 244, since the new rate applies to the whole value and not
    // just to the part above the bound.
    EXPECT_EQ(at(81399.0), 3093.0); // round(81 399 * 3.8 %) = round(3093.162)
    EXPECT_EQ(at(81400.0), 2849.0); // 81 400 * 3.5 %
}

// The job stands on its own category's curve, which is the one marked current.
TEST(CurveSamples, TheJobStandsOnItsCurrentCurve) {
    PricedSession priced(u"Arhitekti/Projekti zgrada"_s);
    // Prices 1 000 000 kn in category III. The result of 305 to 385 norm hours must then appear at
    // the job, and its lower figure on the curve as well.
    priced.price(1000000.0, Trigger::Category, 3);
    const CurveSamples samples = sampleCurves(priced.session.state());
    ASSERT_TRUE(samples.job);
    EXPECT_EQ(samples.job->price.nsMin, 305.0);
    EXPECT_EQ(samples.job->price.nsMax, 385.0);
    const CurveSeries& third = seriesNamed(samples, u"III"_s);
    EXPECT_TRUE(third.current);
    EXPECT_FALSE(seriesNamed(samples, u"II"_s).current);
    // The comparison is exact, so the job's own value has to be a point of the curve and not
    // merely lie between two of them.
    const auto onCurve = std::find_if(third.points.begin(), third.points.end(),
                                      [](const CurvePoint& p) { return p.value == 1000000.0; });
    ASSERT_NE(onCurve, third.points.end());
    EXPECT_EQ(onCurve->price.nsMin, 305.0);
}

// A default state has no service, so sampling it must give an empty result and leave the job
// unset.
TEST(CurveSamples, NothingBeforeAServiceIsChosen) {
    const CurveSamples samples = sampleCurves(CalcState{});
    EXPECT_TRUE(samples.series.empty());
    EXPECT_FALSE(samples.job);
}

// Four values from 150 000 to 150 000 000 make three equal ratios: the range spans a factor of
// 1000, so each step multiplies by 10. From 5 to 8 there are just four whole numbers, so asking
// for 50 yields those four without repeats. A range starting at 0 has no logarithm there and gives
// nothing.
TEST(CurveSamples, LogValuesAreWholeRisingAndKeepBothEnds) {
    const std::vector<double> values = logValues(150000.0, 150000000.0, 4);
    EXPECT_EQ(values, (std::vector<double>{150000.0, 1500000.0, 15000000.0, 150000000.0}));
    EXPECT_EQ(logValues(5.0, 8.0, 50), (std::vector<double>{5.0, 6.0, 7.0, 8.0}));
    EXPECT_TRUE(logValues(0.0, 10.0, 5).empty());
}

TEST(CurveCsv, NormHoursAndFeesWithADecimalPoint) {
    CurveSeries series;
    // The amounts of the first point must not reach the text for norm hours, and 1000000 must be
    // written out in full, not as 1e+06.
    series.points = {{150000.0, {14.0, 22.0, 1400.0, 2200.0}}, {1000000.0, {261.0, 305.0, 0, 0}}};
    EXPECT_EQ(curveCsv(series, CurveKind::NormHours),
              u"value,nsMin,nsMax\n150000,14,22\n1000000,261,305\n"_s);
    // For a percentage fee the hours stay out, and one column is written although the amounts come
    // as a pair.
    series.points = {{53774.0, {0, 0, 268.87, 268.87}}};
    EXPECT_EQ(curveCsv(series, CurveKind::PercentageFee), u"value,fee\n53774,268.87\n"_s);
}

} // namespace
} // namespace vesk
