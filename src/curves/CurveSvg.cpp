/*
 * Draws sampled curves as a complete SVG document with logarithmic axes both ways. curveSvg
 * derives the height range from the samples, builds one Frame of two scales from it and passes
 * that to the helpers that place things by value, so grid, curves, marks and job points line up.
 * SVG paints in document order, so the order of appending is the stacking order: grid, faint
 * curves, full curves, marks, job points and legend. Where there is nothing to scale, the picture
 * holds just its title and background.
 */
#include "CurveSvg.h"

#include "CurveNames.h"
#include "engine/NumberFormat.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Size and margins in pixels; they leave a plot area from x 80 to 870 and from y 50 to 470.
constexpr double kWidth = 900.0;
constexpr double kHeight = 560.0;
constexpr double kLeft = 80.0;
constexpr double kRight = 30.0;
constexpr double kTop = 50.0;
constexpr double kBottom = 90.0;

// Green is the lower curve, red the upper, blue the chosen point and a fee's curve, grey the
// series that are not current.
const QString kLower = u"rgb(0,192,0)"_s;
const QString kUpper = u"rgb(192,0,0)"_s;
const QString kChosen = u"rgb(0,0,255)"_s;
const QString kFaint = u"rgb(150,150,150)"_s;

// Titles and names go into element text, where a bare "&" or "<" would break the XML.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// QString::number writes a decimal point whatever the locale, as SVG coordinates require.
QString num(double v) {
    return QString::number(v, 'f', 1);
}

// A logarithmic scale from [low, high] onto [from, to] pixels.
struct LogScale {
    double low;
    double high;
    double from;
    double to;

    // Equal ratios take equal distances: on a scale from 1 to 100 over pixels 80 to 870, the value
    // 10 falls at 475. Needs v and low above zero and high different from low; `from` may exceed
    // `to`, which flips the axis.
    double at(double v) const {
        return from + (to - from) * std::log(v / low) / std::log(high / low);
    }
};

struct Frame {
    LogScale x;
    LogScale y;
};

// The span of heights to be drawn, fees or norm hours. Zeros are passed over, as a logarithm has
// no place for them; if nothing positive is found, high stays 0, which curveSvg checks before
// scaling.
std::pair<double, double> heightRange(const CurveSamples& samples) {
    double low = std::numeric_limits<double>::max();
    double high = 0.0;
    const auto take = [&](double v) {
        if (v > 0.0) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (const CurveSeries& series : samples.series) {
        for (const CurvePoint& point : series.points) {
            take(isFee(samples) ? point.price.amountMin : point.price.nsMin);
            // A fee has a single curve, so its second height is passed as 0 and ignored.
            take(isFee(samples) ? 0.0 : point.price.nsMax);
        }
    }
    if (samples.job) {
        // The chosen norm hours may lie beyond the sampled heights, and their circle should still
        // fall inside the frame.
        take(samples.job->chosenNs);
    }
    // Heights from 100 to 1000 give an axis from 80 to 1250. The margin also keeps low below high
    // when all heights are equal, so the scale does not divide by log(1).
    return {low * 0.8, high * 1.25};
}

QString polyline(const Frame& frame, const CurveSeries& series, bool upper, bool fee,
                 const QString& colour, double width, double opacity) {
    QString points;
    for (const CurvePoint& point : series.points) {
        const double h =
            fee ? point.price.amountMin : (upper ? point.price.nsMax : point.price.nsMin);
        // A point without a positive height is left out, and the line joins its neighbours
        // directly.
        if (h > 0.0) {
            points += num(frame.x.at(point.value)) % u',' % num(frame.y.at(h)) % u' ';
        }
    }
    // The title element lets a viewer show the series name as a tooltip; trimmed() removes the
    // space after the last pair.
    return u"<polyline fill=\"none\" stroke=\""_s % colour % u"\" stroke-width=\""_s % num(width) %
           u"\" stroke-opacity=\""_s % num(opacity) % u"\" points=\""_s % points.trimmed() %
           u"\"><title>"_s % escaped(series.name) % u"</title></polyline>\n"_s;
}

QString decadeTicks(const LogScale& scale, bool horizontal) {
    QString svg;
    // Starts at the power of ten at or below the low end: for a low of 2000 that is 1000, which
    // the check below skips, so the first tick is 10000.
    for (double decade = std::pow(10.0, std::floor(std::log10(scale.low))); decade <= scale.high;
         decade *= 10.0) {
        if (decade < scale.low) {
            continue;
        }
        const double p = scale.at(decade);
        const QString label = formatNumber(decade, NumberPattern::Grouped);
        // `horizontal` speaks of the axis: the value axis gets upright grid lines with labels
        // below the frame, the height axis level lines with labels to its left.
        if (horizontal) {
            svg += u"<line x1=\""_s % num(p) % u"\" y1=\""_s % num(kTop) % u"\" x2=\""_s % num(p) %
                   u"\" y2=\""_s % num(kHeight - kBottom) % u"\" stroke=\"#ddd\"/>\n"_s;
            svg += u"<text x=\""_s % num(p) % u"\" y=\""_s % num(kHeight - kBottom + 18) %
                   u"\" text-anchor=\"middle\">"_s % label % u"</text>\n"_s;
        } else {
            svg += u"<line x1=\""_s % num(kLeft) % u"\" y1=\""_s % num(p) % u"\" x2=\""_s %
                   num(kWidth - kRight) % u"\" y2=\""_s % num(p) % u"\" stroke=\"#ddd\"/>\n"_s;
            svg += u"<text x=\""_s % num(kLeft - 6) % u"\" y=\""_s % num(p + 4) %
                   u"\" text-anchor=\"end\">"_s % label % u"</text>\n"_s;
        }
    }
    return svg;
}

QString axes(const CurveSamples& samples, const Frame& frame) {
    const QString valueName = valueAxisName(samples);
    const QString heightName = heightAxisName(samples);
    // The grid comes before the frame's rectangle, which has no fill and so leaves the lines
    // visible.
    return decadeTicks(frame.x, true) % decadeTicks(frame.y, false) % u"<rect x=\""_s % num(kLeft) %
           u"\" y=\""_s % num(kTop) % u"\" width=\""_s % num(kWidth - kLeft - kRight) %
           u"\" height=\""_s % num(kHeight - kTop - kBottom) %
           u"\" fill=\"none\" stroke=\"#000\"/>\n<text x=\""_s % num(kWidth / 2) % u"\" y=\""_s %
           num(kHeight - kBottom + 40) % u"\" text-anchor=\"middle\">"_s % escaped(valueName) %
           u"</text>\n<text transform=\"translate(18,"_s % num(kHeight / 2) %
           u") rotate(-90)\" text-anchor=\"middle\">"_s % escaped(heightName) % u"</text>\n"_s;
}

QString marks(const CurveSamples& samples, const Frame& frame) {
    QString svg;
    for (const CurveMark& mark : samples.marks) {
        // sampleCurves keeps marks within the range only, so the line falls inside the frame.
        const double p = frame.x.at(mark.value);
        svg += u"<line x1=\""_s % num(p) % u"\" y1=\""_s % num(kTop) % u"\" x2=\""_s % num(p) %
               u"\" y2=\""_s % num(kHeight - kBottom) %
               u"\" stroke=\"#555\" stroke-dasharray=\"6,4\"><title>"_s % escaped(mark.name) %
               u"</title></line>\n<text x=\""_s % num(p + 3) % u"\" y=\""_s % num(kTop + 12) %
               u"\" font-size=\"10\">"_s % escaped(mark.name) % u"</text>\n"_s;
    }
    return svg;
}

QString circle(const Frame& frame, double value, double height, const QString& colour,
               const QString& name) {
    // A height of zero cannot be placed on a logarithmic scale, so that point yields no markup.
    if (height <= 0.0) {
        return {};
    }
    return u"<circle cx=\""_s % num(frame.x.at(value)) % u"\" cy=\""_s % num(frame.y.at(height)) %
           u"\" r=\"5.5\" fill=\""_s % colour % u"\" stroke=\"#000\"><title>"_s % escaped(name) %
           u"</title></circle>\n"_s;
}

QString job(const CurveSamples& samples, const Frame& frame) {
    if (!samples.job) {
        return {};
    }
    const CurveJob& j = *samples.job;
    if (isFee(samples)) {
        return circle(frame, j.value, j.chosenAmount, kChosen, kJobFeeName);
    }
    // The chosen point comes last so that it stays visible where it coincides with the lower or
    // upper one.
    return circle(frame, j.value, j.price.nsMin, kLower, kJobLowerName) %
           circle(frame, j.value, j.price.nsMax, kUpper, kJobUpperName) %
           circle(frame, j.value, j.chosenNs, kChosen, kJobChosenName);
}

// Before a category or scale is chosen every curve is drawn in full.
bool drawnInFull(const CurveSamples& samples, const CurveSeries& series) {
    return series.current || std::none_of(samples.series.begin(), samples.series.end(),
                                          [](const CurveSeries& s) { return s.current; });
}

// Lists just the series drawn in full, so the faint grey ones get no entry.
QString legend(const CurveSamples& samples) {
    QString svg;
    double x = kLeft;
    const double y = kHeight - 20.0;
    const auto entry = [&](const QString& colour, const QString& name) {
        svg += u"<line x1=\""_s % num(x) % u"\" y1=\""_s % num(y - 4) % u"\" x2=\""_s %
               num(x + 24) % u"\" y2=\""_s % num(y - 4) % u"\" stroke=\""_s % colour %
               u"\" stroke-width=\"2.5\"/>\n<text x=\""_s % num(x + 30) % u"\" y=\""_s % num(y) %
               u"\">"_s % escaped(name) % u"</text>\n"_s;
        // Text is not measured here; the next entry moves on by 40 pixels plus 7 per character,
        // which makes 89 for "naknada".
        x += 40.0 + 7.0 * static_cast<double>(name.size());
    };
    for (const CurveSeries& series : samples.series) {
        if (!drawnInFull(samples, series)) {
            continue;
        }
        if (isFee(samples)) {
            entry(kChosen, lowerSeriesName(samples, series));
        } else {
            entry(kLower, lowerSeriesName(samples, series));
            entry(kUpper, upperSeriesName(series));
        }
    }
    return svg;
}

} // namespace

QString curveSvg(const CurveSamples& samples, const QString& title) {
    QString svg = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""_s %
                  num(kWidth) % u"\" height=\""_s % num(kHeight) % u"\" viewBox=\"0 0 "_s %
                  num(kWidth) % u' ' % num(kHeight) %
                  u"\" font-family=\"sans-serif\" font-size=\"12\">\n<title>"_s % escaped(title) %
                  u"</title>\n<rect width=\"100%\" height=\"100%\" "
                  u"fill=\"#fff\"/>\n<text x=\""_s %
                  num(kWidth / 2) % u"\" y=\"28\" text-anchor=\"middle\" font-size=\"15\">"_s %
                  escaped(title) % u"</text>\n"_s;
    const auto [low, high] = heightRange(samples);
    // Each condition guards the scales below: with no positive height or an empty value range,
    // their logarithms would not be usable.
    if (samples.series.empty() || high <= 0.0 || samples.high <= samples.low) {
        return svg + u"</svg>\n"_s;
    }
    // SVG's y grows downwards, so the height scale runs from the bottom edge to the top one.
    const Frame frame{{samples.low, samples.high, kLeft, kWidth - kRight},
                      {low, high, kHeight - kBottom, kTop}};
    svg += axes(samples, frame);
    const bool fee = isFee(samples);
    // Two passes, the faint curves first, so that the full ones lie over them whatever the order
    // of the series.
    for (const bool current : {false, true}) {
        for (const CurveSeries& series : samples.series) {
            if (drawnInFull(samples, series) != current) {
                continue;
            }
            const double width = current ? 2.5 : 1.0;
            const double opacity = current ? 1.0 : 0.45;
            // A fee gets this one curve in blue; the other kinds get a lower curve here and an
            // upper one next.
            svg += polyline(frame, series, false, fee, current ? (fee ? kChosen : kLower) : kFaint,
                            width, opacity);
            if (!fee) {
                svg +=
                    polyline(frame, series, true, false, current ? kUpper : kFaint, width, opacity);
            }
        }
    }
    svg += marks(samples, frame) % job(samples, frame) % legend(samples) % u"</svg>\n"_s;
    return svg;
}

} // namespace vesk
