/*
 * Carries out the curve command in a fixed order. The command's own options are taken out first
 * and what remains is parsed as a price request; PriceRun then brings a session to the point the
 * request allows, and the curves are sampled from that session's state. The samples end as an SVG
 * file, as one curve in CSV, or as a JSON object with all of them. Wrong usage and refusals return
 * before anything is sampled.
 */
#include "CurveCommand.h"

#include "ExitStatus.h"
#include "PriceOptions.h"
#include "PriceRun.h"
#include "curves/CurveCsv.h"
#include "curves/CurveSamples.h"
#include "curves/CurveSvg.h"
#include "documents/AtomicFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMostPoints = 10000;

struct CurveOptions {
    int points = kDefaultCurvePoints;
    bool csv = false;
    std::optional<QString> svgPath;
};

// Takes the curve's own options out of `arguments`, leaving the price options.
std::optional<QString> takeCurveOptions(QStringList& arguments, CurveOptions& options) {
    // Collects the arguments that are not the curve's own, in their order. The caller's list is
    // replaced only at the end, so a failure leaves it as it was.
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        std::optional<QString> value;
        // Splits "--points=50" into a name and a value. "--points=" has an empty value rather than
        // a missing one, so it doesn't swallow the next argument. An argument that doesn't start
        // with "--" stays whole, even with "=" in it.
        if (const qsizetype equals = name.indexOf(u'='); name.startsWith(u"--") && equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (name == u"--csv") {
            options.csv = true;
            continue;
        }
        if (name != u"--points" && name != u"--svg") {
            // The argument is passed on as typed, not as the name cut at "=", so the price parser
            // sees its value too.
            rest << arguments[i];
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                return name + u" traži vrijednost"_s;
            }
            // Moves past the value as well, or the next turn would hand it to the price options.
            value = arguments[++i];
        }
        if (name == u"--svg") {
            if (value->isEmpty()) {
                return u"--svg traži ime datoteke"_s;
            }
            options.svgPath = *value;
            continue;
        }
        bool whole = false;
        // toInt reports text such as "12.5" as not whole, and the range test then refuses 1 and
        // 10001 while 2 and 10000 pass.
        options.points = value->toInt(&whole);
        if (!whole || options.points < 2 || options.points > kMostPoints) {
            return u"--points prima cijeli broj od 2 do "_s + QString::number(kMostPoints);
        }
    }
    // Can be tested only after the loop, as the two options may come in either order.
    if (options.csv && options.svgPath) {
        return u"navedite --csv ili --svg, ne oboje"_s;
    }
    arguments = rest;
    return std::nullopt;
}

QString kindName(CurveKind kind) {
    switch (kind) {
    case CurveKind::NormHours:
        return u"normHours"_s;
    case CurveKind::UnitNormHours:
        return u"unitNormHours"_s;
    case CurveKind::PercentageFee:
        return u"percentageFee"_s;
    }
    return {};
}

// A percentage fee is a single amount, carried in amountMin, so one "fee" is written; the other
// kinds have lower and upper norm hours and amounts. Rows of points and the job both go through
// here, so their keys stay the same.
QJsonObject priceJson(const CurvePrice& price, CurveKind kind) {
    if (kind == CurveKind::PercentageFee) {
        return {{u"fee"_s, price.amountMin}};
    }
    return {{u"nsMin"_s, price.nsMin},
            {u"nsMax"_s, price.nsMax},
            {u"amountMin"_s, price.amountMin},
            {u"amountMax"_s, price.amountMax}};
}

QJsonObject samplesJson(const CurveSamples& samples, const QString& title) {
    QJsonArray series;
    for (const CurveSeries& curve : samples.series) {
        QJsonArray points;
        for (const CurvePoint& point : curve.points) {
            QJsonObject row = priceJson(point.price, samples.kind);
            row.insert(u"value"_s, point.value);
            points.append(row);
        }
        // A curve without a category is written with the number 0, so the key is present in each
        // series.
        series.append(QJsonObject{{u"name"_s, curve.name},
                                  {u"category"_s, curve.category ? curve.category->number() : 0},
                                  {u"scale"_s, curve.mapScale},
                                  {u"current"_s, curve.current},
                                  {u"points"_s, points}});
    }
    QJsonArray marks;
    for (const CurveMark& mark : samples.marks) {
        marks.append(QJsonObject{{u"value"_s, mark.value}, {u"name"_s, mark.name}});
    }
    QJsonObject object{{u"title"_s, title},
                       {u"kind"_s, kindName(samples.kind)},
                       {u"currency"_s, samples.currency},
                       {u"low"_s, samples.low},
                       {u"high"_s, samples.high},
                       {u"hourPrice"_s, samples.hourPrice},
                       {u"series"_s, series},
                       {u"marks"_s, marks}};
    // The job appears only when the samples hold one; otherwise the key is left out rather than
    // written as null.
    if (samples.job) {
        QJsonObject job = priceJson(samples.job->price, samples.kind);
        job.insert(u"value"_s, samples.job->value);
        job.insert(u"chosenNs"_s, samples.job->chosenNs);
        job.insert(u"chosenAmount"_s, samples.job->chosenAmount);
        object.insert(u"job"_s, job);
    }
    return object;
}

// The curve --csv prints: the one asked for, the calculation's own, or the only one.
const CurveSeries* chosenSeries(const CurveSamples& samples, const PriceRequest& request) {
    // A category in the request decides alone, then a scale other than 0; only without both does
    // the current curve or a lone one count. With several curves, none current and nothing asked
    // for, the result is null. The pointer leads into samples, which must outlive it.
    for (const CurveSeries& series : samples.series) {
        const bool asked = request.category     ? series.category == request.category
                           : request.scale != 0 ? series.mapScale == request.scale
                                                : series.current || samples.series.size() == 1;
        if (asked) {
            return &series;
        }
    }
    return nullptr;
}

// Names the curves as the user has to type them for a scale, by its number, and the others by
// their name.
QString seriesNames(const CurveSamples& samples) {
    QStringList names;
    for (const CurveSeries& series : samples.series) {
        names << (series.mapScale != 0 ? QString::number(series.mapScale) : series.name);
    }
    return names.join(u", "_s);
}

QString titleOf(const CalcState& state) {
    return state.title;
}

// Replaces the file with the SVG in UTF-8. Success returns an empty CommandOutput, so nothing is
// printed; a failure gives the path and the reason as error text, with kOutputFailed.
CommandOutput written(const QString& path, const QString& svg) {
    if (const std::optional<WriteFailure> failure = replaceFile(path, svg.toUtf8())) {
        return CommandOutput{{},
                             (u"vesk-calc: "_s + path + u" ne može se pisati: "_s +
                              failureText(*failure, u": "_s) + u'\n')
                                 .toUtf8(),
                             exit_status::kOutputFailed};
    }
    return {};
}

} // namespace

CommandOutput runCurveCommand(const QStringList& arguments, const CliSettings& settings) {
    QStringList priceArguments = arguments;
    CurveOptions options;
    // Works on a copy of the arguments and must run before parsePriceArguments, which then gets
    // only what is left.
    if (const auto failure = takeCurveOptions(priceArguments, options)) {
        return usageFailure(*failure);
    }
    PriceRequest request;
    if (const auto failure = parsePriceArguments(priceArguments, request)) {
        return usageFailure(failure->text);
    }
    PriceRun run(request, settings);
    // With a value the whole calculation runs, so that there is a job to mark; without one it
    // stops once the service is settled. An empty result means the run got that far. Otherwise it
    // holds either a usage error or a refusal, and the two differ in exit status.
    if (const auto end = request.value ? run.run() : run.runUpToService()) {
        if (const auto* usage = std::get_if<UsageError>(&*end)) {
            return usageFailure(usage->text);
        }
        return CommandOutput{
            {}, refusalText(std::get<Refusal>(*end)).toUtf8(), exit_status::kRefused};
    }
    const CalcState state = run.session().stateWithBoundsInForce();
    const CurveSamples samples = sampleCurves(state, options.points);
    if (options.svgPath) {
        return written(*options.svgPath, curveSvg(samples, titleOf(state)));
    }
    if (options.csv) {
        const CurveSeries* series = chosenSeries(samples, request);
        // CSV has room for one curve, so an unclear choice or one that matches nothing is answered
        // with the option to use and the values to choose from: --scale for a unit-based service,
        // --category for the others.
        if (series == nullptr) {
            return usageFailure(u"--csv ispisuje jednu krivulju: navedite je s "_s +
                                (state.unitBased ? u"--scale"_s : u"--category"_s) +
                                u", jednu od: "_s + seriesNames(samples));
        }
        return CommandOutput{curveCsv(*series, samples.kind).toUtf8(), {}, 0};
    }
    return CommandOutput{
        QJsonDocument(samplesJson(samples, titleOf(state))).toJson(QJsonDocument::Indented), {}, 0};
}

} // namespace vesk::cli
