/*
 * Replays one job file and prints its calculation as text or JSON, or writes its report. The
 * arguments become an OpenRequest, readJobFile gives the bytes, and checkJob turns them into a
 * state and the list of figures that come out differently now; all later output is made from those
 * two. A failure up to that point ends with the usage-error status. After it the status starts as
 * priced or differing, and a report that is refused or cannot be written turns it into refused.
 * Differences are told on standard error, apart from the calculation on standard output.
 */
#include "OpenCommand.h"

#include "ExitStatus.h"
#include "PriceJson.h"
#include "PriceText.h"
#include "Refusal.h"
#include "documents/AtomicFile.h"
#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"
#include "documents/Cp1250.h"
#include "jobfile/JobReplay.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// An empty path means that no file has been named yet, which is how the parser notices a second
// one. A reportPath of "-" stands for standard output.
struct OpenRequest {
    QString path;
    bool json = false;
    std::optional<QString> reportPath;
};

// Gives the error text, or nothing when the arguments are in order. After an error the request may
// be half filled, so the caller must not use it.
std::optional<QString> parseOpen(const QStringList& arguments, OpenRequest& request) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--json") {
            request.json = true;
        } else if (argument == u"--report") {
            // The bound is tested before ++i below steps onto the value. That value is taken as it
            // stands, so in "--report --json" the report goes to a file named "--json".
            if (i + 1 >= arguments.size() || request.reportPath) {
                return u"--report traži jednu vrijednost"_s;
            }
            request.reportPath = arguments.at(++i);
        } else if (argument.startsWith(u"--"_s) || !request.path.isEmpty()) {
            // An unknown option and a second file name both end here.
            return u"open prima jednu DATOTEKU, --json i --report DATOTEKA"_s;
        } else {
            request.path = argument;
        }
    }
    if (request.path.isEmpty()) {
        return u"open traži DATOTEKU"_s;
    }
    // Checked after the loop because the two options may come in either order.
    if (request.json && request.reportPath == u"-") {
        return u"--report - i --json oba pišu na standardni izlaz: navedite jedno"_s;
    }
    return std::nullopt;
}

QString differencesText(const QList<FigureDifference>& differences) {
    QString text = u"vesk-calc: spremljeni iznosi razlikuju se od sada izračunatih:\n"_s;
    for (const FigureDifference& difference : differences) {
        text += u"  %1: spremljeno %2, sada %3\n"_s.arg(difference.label, difference.stored,
                                                        difference.recomputed);
    }
    return text;
}

QJsonArray differencesJson(const QList<FigureDifference>& differences) {
    QJsonArray list;
    for (const FigureDifference& difference : differences) {
        list.append(QJsonObject{{u"figure"_s, difference.label},
                                {u"stored"_s, difference.stored},
                                {u"recomputed"_s, difference.recomputed}});
    }
    return list;
}

} // namespace

CommandOutput runOpenCommand(const QStringList& arguments, const CliSettings& settings) {
    OpenRequest request;
    if (const std::optional<QString> error = parseOpen(arguments, request)) {
        return usageFailure(*error);
    }
    const FileContent content = readJobFile(request.path);
    if (content.failure) {
        return CommandOutput{{},
                             (u"vesk-calc: "_s + request.path + u" ne može se pročitati: "_s +
                              failureText(*content.failure, u": "_s) + u'\n')
                                 .toUtf8(),
                             exit_status::kUsageError};
    }
    JobCheck check = checkJob(content.bytes, settings.stamp.version);
    if (!check.checked) {
        return CommandOutput{
            {},
            (u"vesk-calc: "_s + request.path + u": "_s + check.error + u'\n').toUtf8(),
            exit_status::kUsageError};
    }
    // Both references point into check, so it has to live until the output is built.
    const CalcState& state = check.checked->state;
    const QList<FigureDifference>& differences = check.checked->differences;
    CommandOutput output;
    // Differing figures are no failure: the calculation is still printed, and only the status and
    // standard error tell of them.
    output.status = differences.isEmpty() ? exit_status::kPriced : exit_status::kResultsDiffer;
    if (!differences.isEmpty()) {
        output.err = differencesText(differences).toUtf8();
    }
    // Only a report is refused for a zero amount; without --report the same calculation is printed
    // as usual. The test comes before replaceFile, so a refused run leaves an existing report
    // untouched.
    if (request.reportPath && chosenAmountShown(state) == 0.0) {
        CommandOutput refusal =
            refusedOutput(noNormHoursRefusal(u"--report "_s + *request.reportPath), request.json);
        // The refusal replaces output as a whole, so the differences already written there are
        // carried over and stand before the refusal's own text. With --json they are all that
        // standard error holds.
        refusal.err.prepend(output.err);
        return refusal;
    }
    if (request.reportPath) {
        const QByteArray report = encodeLines(reportLines(state, settings.stamp));
        if (*request.reportPath == u"-") {
            output.out = report;
            return output;
        }
        // A report written to a file does not end the command: the calculation still follows on
        // standard output. When writing fails, standard output stays empty and the differences
        // stay ahead of the failure text.
        if (const std::optional<WriteFailure> failure = replaceFile(*request.reportPath, report)) {
            output.err += (u"vesk-calc: --report "_s + *request.reportPath +
                           u" ne može se pisati: "_s + failureText(*failure, u": "_s) + u'\n')
                              .toUtf8();
            output.status = exit_status::kRefused;
            return output;
        }
    }
    if (request.json) {
        QJsonObject json = priceJson(state);
        // The key is there only when something differs, so a reader has to take its absence as "no
        // differences".
        if (!differences.isEmpty()) {
            json.insert(u"storedFiguresDiffer"_s, differencesJson(differences));
        }
        output.out = QJsonDocument(json).toJson(QJsonDocument::Indented);
    } else {
        output.out = priceText(state, settings.stamp).toUtf8();
    }
    return output;
}

} // namespace vesk::cli
