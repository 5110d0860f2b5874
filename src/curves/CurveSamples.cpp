/*
 * Turns a calculation into the data of a chart: its range, the marks where a rule changes, and one
 * priced series per category, scale or service. sampleCurves() runs the helpers in a fixed order,
 * because the series need the low end of the range and the sample values need the marks already
 * cut to it. The series share one list of values, and each value goes through priceAt(), so a
 * value refused for one category simply leaves no point there. The calculation itself is only
 * read.
 */
#include "CurveSamples.h"

#include "engine/FeeBrackets.h"
#include "engine/NumberFormat.h"
#include "engine/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Indexed in parallel with CalcState::categoryLimit, so a further limit there needs a further name
// here.
constexpr std::array<const char16_t*, 3> kLimitNames{u"granica kat. I", u"granica kat. I–II",
                                                     u"granica kat. I–III"};

// An empty span for other kinds of pricing, so marksOf() then adds no bracket marks.
std::span<const FeeBracket> bracketsOf(const CalcState& state) {
    if (state.pricing == PricingKind::ElectricalConsulting) {
        return electricalConsultingBrackets();
    }
    if (state.pricing == PricingKind::ElectricalSupervision) {
        return electricalSupervisionBrackets();
    }
    return {};
}

std::vector<CurveMark> marksOf(const CalcState& state, CurveKind kind) {
    std::vector<CurveMark> marks;
    if (kind == CurveKind::PercentageFee) {
        for (const FeeBracket& bracket : bracketsOf(state)) {
            // A bracket with an infinite lower bound has no position on the axis.
            if (std::isfinite(bracket.fromKuna)) {
                // Bounds are held in kuna while the axis is in the entry currency: at a rate of
                // 7.5, a bound of 750000 lands at 100000.
                marks.push_back(
                    {bracket.fromKuna / state.currency.rate(),
                     formatNumber(bracket.ratePercent, NumberPattern::General) + u" %"_s});
            }
        }
    } else if (kind == CurveKind::NormHours) {
        for (size_t k = 0; k < state.categoryLimit.size(); ++k) {
            // A limit of 0 stands for no limit and gets no mark.
            if (state.categoryLimit[k] != 0) {
                marks.push_back({static_cast<double>(state.categoryLimit[k]),
                                 QString::fromUtf16(kLimitNames[k])});
            }
        }
    }
    return marks;
}

// One series per category, per scale, or the service's one curve.
std::vector<CurveSeries> seriesOf(const CalcState& state, CurveKind kind, double low) {
    std::vector<CurveSeries> series;
    // A trial price at the low end without a scale tells the two sorts of plan apart: if it is
    // refused, the price depends on the scale and each scale gets its own series.
    if (kind == CurveKind::UnitNormHours && !priceAt(state, low, std::nullopt, 0)) {
        for (const int scale : kMapScales) {
            series.push_back({u"M 1:"_s + QString::number(scale),
                              std::nullopt,
                              scale,
                              state.mapScale == scale,
                              {}});
        }
    } else if (kind != CurveKind::UnitNormHours && state.topCategory > 0) {
        for (const Category category : Category::upTo(state.topCategory)) {
            series.push_back({category.numeral(), category, 0, state.category == category, {}});
        }
    } else {
        series.push_back({QString(), std::nullopt, 0, true, {}});
    }
    return series;
}

// Both sides of every mark and the job's own value, so that each step and each end of a
// category shows where the program puts it.
std::vector<double> sampleValues(const CalcState& state, const std::vector<CurveMark>& marks,
                                 double low, double high, int points) {
    std::vector<double> values = logValues(low, high, points);
    for (const CurveMark& mark : marks) {
        // A bound may be fractional once converted, but samples are whole: 133333.33 gives 133333
        // and 133334, and a whole 1000 gives 999 and 1000.
        const double first = std::ceil(mark.value);
        values.push_back(first - 1.0);
        values.push_back(first);
    }
    if (state.budgetValue) {
        values.push_back(*state.budgetValue);
    }
    // The neighbours of a mark and the job's own value may lie outside the range.
    std::erase_if(values, [&](double v) { return v < low || v > high; });
    std::sort(values.begin(), values.end());
    // std::unique only drops adjacent repeats, so the sort has to come first.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::optional<CurveJob> jobOf(const CalcState& state, CurveKind kind) {
    if (!state.pricePanelShown || !state.budgetValue) {
        return std::nullopt;
    }
    CurveJob job;
    job.value = *state.budgetValue;
    job.chosenNs = state.chosenNs.orZero();
    job.chosenAmount = state.chosenAmount.orZero();
    // A percentage fee has no norm hours and no spread, so both ends of the price are the chosen
    // amount.
    if (kind == CurveKind::PercentageFee) {
        job.price = {0.0, 0.0, job.chosenAmount, job.chosenAmount};
        job.chosenNs = 0.0;
    } else {
        job.price = {state.nsMin, static_cast<double>(state.nsMax), state.totalMin.orZero(),
                     state.totalMax.orZero()};
    }
    return job;
}

} // namespace

// Steps evenly in the logarithm and rounds each step: 1 to 1000 in 4 points gives 1, 10, 100,
// 1000. Returns nothing for a low end of 0 or less, a reversed range or no points; equal ends give
// a single value.
std::vector<double> logValues(double low, double high, int points) {
    std::vector<double> values;
    if (low <= 0.0 || high < low || points < 1) {
        return values;
    }
    values.push_back(low);
    const double span = std::log(high / low);
    for (int i = 1; i < points - 1; ++i) {
        const double v = roundHalfEven(low * std::exp(span * i / (points - 1)));
        // Near a small low end several steps round to the same number; keeping only larger ones
        // makes the list strictly rising.
        if (v > values.back() && v < high) {
            values.push_back(v);
        }
    }
    if (high > low) {
        values.push_back(high);
    }
    return values;
}

CurveSamples sampleCurves(const CalcState& state, int points) {
    CurveSamples samples;
    samples.kind = curveKindOf(state);
    samples.currency = state.currency.entryLabel();
    samples.amountCurrency = amountCurrency(state);
    samples.hourPrice = state.hourPrice;
    // At least 1, since logValues() returns nothing for a low end of 0.
    samples.low = std::max(1.0, static_cast<double>(state.pvLow));
    samples.high = state.pvHigh;
    if (state.pvHigh <= 0 || samples.high < samples.low) {
        return samples;
    }
    samples.marks = marksOf(state, samples.kind);
    // A rule that starts at or below the low end already covers the whole range, so its mark would
    // separate nothing; a mark exactly at the high end stays.
    std::erase_if(samples.marks, [&](const CurveMark& mark) {
        return mark.value <= samples.low || mark.value > samples.high;
    });
    samples.series = seriesOf(state, samples.kind, samples.low);
    const std::vector<double> values =
        sampleValues(state, samples.marks, samples.low, samples.high, points);
    for (CurveSeries& series : samples.series) {
        for (const double v : values) {
            if (const auto price = priceAt(state, v, series.category, series.mapScale)) {
                series.points.push_back({v, *price});
            }
        }
    }
    samples.job = jobOf(state, samples.kind);
    return samples;
}

} // namespace vesk
