/*
 * Turns sampled curves into the series and axes of a Qt chart, and a point under the pointer back
 * into a curve and its numbers. `drawCurveChart` empties the chart, measures the heights, adds the
 * axes and only then the curves, marks and job points, because a series can be attached only to
 * axes the chart already has. The value and height axes are logarithmic, so heights of zero or
 * less stay out of the measured span and nearness is judged by ratio. Each curve's series carries
 * its index in `samples.series`, so the pointer functions need the samples the chart was drawn
 * from.
 */
#include "CurveChart.h"

#include "engine/NumberFormat.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QStringBuilder>
#include <algorithm>
#include <limits>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kLowerColour(0, 192, 0);  // the lowest variant's green
const QColor kUpperColour(192, 0, 0);  // the highest variant's dark red
const QColor kChosenColour(0, 0, 255); // the middle variant's blue
const QColor kFeeColour(0, 0, 255);
const QColor kFaintColour(140, 140, 140, 90);
const QColor kMarkColour(90, 90, 90);

// The range of the positive heights taken so far. `low` starts at the largest double and `high` at
// 0, so the first positive value sets both, and a span that took nothing still has `high` at 0 and
// is not valid. Zero and negative values are passed over because a logarithmic axis has no place
// for them.
struct Span {
    double low = std::numeric_limits<double>::max();
    double high = 0.0;

    void take(double v) {
        if (v > 0.0) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    bool valid() const { return high > 0.0; }
};

Span heightSpan(const CurveSamples& samples) {
    Span span;
    for (const CurveSeries& series : samples.series) {
        for (const CurvePoint& point : series.points) {
            // A fee is drawn as one curve, from `amountMin`; norm hours have a lower and an upper
            // curve, and both must fit.
            if (isFee(samples)) {
                span.take(point.price.amountMin);
            } else {
                span.take(point.price.nsMin);
                span.take(point.price.nsMax);
            }
        }
    }
    if (samples.job) {
        span.take(samples.job->chosenNs);
    }
    return span;
}

QLogValueAxis* logAxis(const QString& title, double low, double high, const char* format) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10.0);
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    // Eight minor lines stand between two powers of ten: 20, 30 and so on to 90 between 10 and
    // 100.
    axis->setMinorTickCount(8);
    QPen minor = axis->minorGridLinePen();
    minor.setColor(QColor(225, 225, 225));
    minor.setStyle(Qt::DotLine);
    axis->setMinorGridLinePen(minor);
    axis->setRange(low, high);
    return axis;
}

QLineSeries* curveLine(const QString& name, const QColor& colour, qreal width, int index) {
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    line->setPen(pen);
    // The window's hover code finds the curve by this index; marks and job points do not get one
    // and so show no numbers.
    line->setProperty(kCurveIndexProperty, index);
    return line;
}

// The order matters: Qt attaches an axis only when both the series and the axis already belong to
// the chart. The chart owns the series from here on.
void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

bool noneChosen(const CurveSamples& samples) {
    return std::none_of(samples.series.begin(), samples.series.end(),
                        [](const CurveSeries& s) { return s.current; });
}

// The sampled point of the series nearest `value`, on the logarithmic axis.
const CurvePoint* nearestPoint(const CurveSeries& series, double value) {
    if (series.points.empty() || value <= 0.0) {
        return nullptr;
    }
    // Distance is the ratio between the values, as the eye sees it on the axis. For 400 between
    // samples at 100 and 1000 the ratios are 4 and 2.5, so 1000 is chosen although 100 is nearer
    // by subtraction. The result points into `series.points` and lasts no longer than they do.
    return &*std::min_element(
        series.points.begin(), series.points.end(), [&](const CurvePoint& a, const CurvePoint& b) {
            return std::abs(std::log(a.value / value)) < std::abs(std::log(b.value / value));
        });
}

// Whether one of the series' curves passes through the point (within a pixel or so).
bool passesThrough(const CurveSamples& samples, const CurveSeries& series, QPointF point) {
    const CurvePoint* nearest = nearestPoint(series, point.x());
    if (nearest == nullptr || point.y() <= 0.0) {
        return false;
    }
    // A difference of 0.01 in the natural logarithm is about one percent: a pointer at 300 matches
    // heights from about 297 to 303. The height compared is that of the nearest sample, with
    // nothing interpolated between samples.
    const auto near = [&](double height) {
        return height > 0.0 && std::abs(std::log(height / point.y())) < 0.01;
    };
    return isFee(samples) ? near(nearest->price.amountMin)
                          : near(nearest->price.nsMin) || near(nearest->price.nsMax);
}

// Before a category or scale is chosen every curve is drawn in full.
void drawCurves(QChart& chart, const CurveSamples& samples, QAbstractAxis* x, QAbstractAxis* y) {
    const bool allCurrent = noneChosen(samples);
    for (size_t i = 0; i < samples.series.size(); ++i) {
        const CurveSeries& series = samples.series[i];
        const int index = static_cast<int>(i);
        const bool current = series.current || allCurrent;
        const qreal width = current ? 2.5 : 1.0;
        QLineSeries* lower = curveLine(
            lowerSeriesName(samples, series),
            current ? (isFee(samples) ? kFeeColour : kLowerColour) : kFaintColour, width, index);
        // Stays null for a fee, which has no upper curve; the steps below test for that.
        QLineSeries* upper = isFee(samples)
                                 ? nullptr
                                 : curveLine(upperSeriesName(series),
                                             current ? kUpperColour : kFaintColour, width, index);
        for (const CurvePoint& point : series.points) {
            lower->append(point.value, isFee(samples) ? point.price.amountMin : point.price.nsMin);
            if (upper != nullptr) {
                upper->append(point.value, point.price.nsMax);
            }
        }
        attach(chart, lower, x, y);
        if (upper != nullptr) {
            attach(chart, upper, x, y);
        }
        // Faint curves get no legend entry. Their markers exist only once the series are in the
        // chart, so this has to follow `attach`.
        if (!current) {
            for (QLegendMarker* marker : chart.legend()->markers(lower)) {
                marker->setVisible(false);
            }
            if (upper != nullptr) {
                for (QLegendMarker* marker : chart.legend()->markers(upper)) {
                    marker->setVisible(false);
                }
            }
        }
    }
}

void drawMarks(QChart& chart, const CurveSamples& samples, const Span& heights, QAbstractAxis* x,
               QAbstractAxis* y) {
    for (const CurveMark& mark : samples.marks) {
        auto* line = new QLineSeries;
        line->setName(mark.name);
        QPen pen(kMarkColour);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        // Two points with the same value make a vertical line across the given heights.
        line->append(mark.value, heights.low);
        line->append(mark.value, heights.high);
        attach(chart, line, x, y);
        for (QLegendMarker* marker : chart.legend()->markers(line)) {
            marker->setVisible(false);
        }
    }
}

QScatterSeries* jobPoint(const QString& name, const QColor& colour, double value, double height) {
    auto* point = new QScatterSeries;
    point->setName(name);
    point->setColor(colour);
    point->setBorderColor(Qt::black);
    point->setMarkerSize(11.0);
    point->append(value, height);
    return point;
}

void drawJob(QChart& chart, const CurveSamples& samples, QAbstractAxis* x, QAbstractAxis* y) {
    if (!samples.job) {
        return;
    }
    const CurveJob& job = *samples.job;
    if (isFee(samples)) {
        attach(chart, jobPoint(kJobFeeName, kFeeColour, job.value, job.chosenAmount), x, y);
        return;
    }
    attach(chart, jobPoint(kJobLowerName, kLowerColour, job.value, job.price.nsMin), x, y);
    attach(chart, jobPoint(kJobUpperName, kUpperColour, job.value, job.price.nsMax), x, y);
    // A chosen figure of 0 gets no point, since the logarithmic axis cannot show it.
    if (job.chosenNs > 0.0) {
        attach(chart, jobPoint(kJobChosenName, kChosenColour, job.value, job.chosenNs), x, y);
    }
}

QString money(double value, const QString& currency) {
    return formatNumber(value, NumberPattern::Cents) % u' ' % currency;
}

} // namespace

void drawCurveChart(QChart& chart, const CurveSamples& samples, const QString& title) {
    chart.removeAllSeries();
    // Removing an axis hands it back to the caller, so it is deleted here. The series go first, so
    // that none is still attached to an axis being deleted.
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(title);
    // The axes' numbers grouped as every number of the program is: "1.000.000".
    chart.setLocale(QLocale(QLocale::Croatian, QLocale::Croatia));
    chart.setLocalizeNumbers(true);
    const Span heights = heightSpan(samples);
    // With no curve or no positive height there is no range for a logarithmic axis; the chart
    // keeps its title but has neither axes nor series.
    if (samples.series.empty() || !heights.valid()) {
        return;
    }
    // The margins are factors, and 0.8 is 1 / 1.25, so the space below and above looks equal on
    // the logarithmic axis: heights from 100 to 1000 give an axis from 80 to 1250.
    const double bottom = heights.low * 0.8;
    const double top = heights.high * 1.25;
    QLogValueAxis* x = logAxis(valueAxisName(samples), samples.low, samples.high, "%.0f");
    QLogValueAxis* y = logAxis(heightAxisName(samples), bottom, top, "%.0f");
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    if (!isFee(samples) && samples.hourPrice > 0.0) {
        const QString currency =
            samples.kind == CurveKind::UnitNormHours ? u"kn"_s : samples.currency;
        // No series is attached to this axis. It lines up with the left one because both its ends
        // are multiplied by the same price: at 100 a norm hour, 305 on the left stands level with
        // 30,500 on the right. Changing the range of one axis means changing the other too.
        chart.addAxis(logAxis(u"Iznos ("_s % currency % u") pri CNs "_s %
                                  formatNumber(samples.hourPrice, NumberPattern::General),
                              bottom * samples.hourPrice, top * samples.hourPrice, "%.0f"),
                      Qt::AlignRight);
    }
    drawCurves(chart, samples, x, y);
    // Every curve in the legend before a choice: beside the chart, where each name has room.
    chart.legend()->setAlignment(noneChosen(samples) ? Qt::AlignRight : Qt::AlignBottom);
    // The marks get the widened range, so they run the full height of the axis and not just that
    // of the curves.
    drawMarks(chart, samples, {bottom, top}, x, y);
    drawJob(chart, samples, x, y);
}

int curveUnderPointer(const CurveSamples& samples, int hovered, QPointF point) {
    const auto count = static_cast<int>(samples.series.size());
    // An index outside the series, or a curve that is already current, goes back unchanged. Only a
    // faint curve can give way to a current one.
    if (hovered < 0 || hovered >= count || samples.series[static_cast<size_t>(hovered)].current) {
        return hovered;
    }
    for (int i = 0; i < count; ++i) {
        const CurveSeries& series = samples.series[static_cast<size_t>(i)];
        // The first current curve through the point wins. When no series is current, none
        // qualifies and `hovered` stands.
        if (series.current && passesThrough(samples, series, point)) {
            return i;
        }
    }
    return hovered;
}

// The text is empty when the index is out of range or no sample can be found. Otherwise the value
// shown is the sample's own, not the pointer's, so that it agrees with the prices beside it.
QString curvePointText(const CurveSamples& samples, int index, double value) {
    if (index < 0 || index >= static_cast<int>(samples.series.size())) {
        return {};
    }
    const CurveSeries& series = samples.series[static_cast<size_t>(index)];
    const CurvePoint* nearest = nearestPoint(series, value);
    if (nearest == nullptr) {
        return {};
    }
    const CurvePrice& price = nearest->price;
    const bool units = samples.kind == CurveKind::UnitNormHours;
    const QString& currency = samples.amountCurrency;
    QString text = (units ? u"o.j. "_s : u"PV "_s) %
                   formatNumber(nearest->value, NumberPattern::Grouped) %
                   (units ? QString() : u' ' % samples.currency);
    if (!series.name.isEmpty()) {
        // A series with a map scale is shown by its name alone; any other name gets the category
        // prefix.
        text += (series.mapScale != 0 ? u", "_s : u", kat. "_s) % series.name;
    }
    if (isFee(samples)) {
        // The fee is also given as a share of the value: 30,500 on 1,000,000 is 3.05 percent.
        return text % u": naknada "_s % money(price.amountMin, currency) % u" ("_s %
               formatNumber(price.amountMin * 100.0 / nearest->value, NumberPattern::Percent2) %
               u" %)"_s;
    }
    return text % u": "_s % formatNumber(price.nsMin, NumberPattern::Grouped) % u" - "_s %
           formatNumber(price.nsMax, NumberPattern::Grouped) % u" Ns, "_s %
           money(price.amountMin, currency) % u" - "_s % money(price.amountMax, currency);
}

} // namespace vesk
