/*
 * Runs one price calculation from its arguments to the bytes for both output streams and the exit
 * status. The arguments fill a PriceRequest, PriceRun works it through, and the session it leaves
 * behind supplies the text or JSON. The order at the end matters: the job is saved first, then the
 * documents are recorded, and only then is the output built.
 */
#include "PriceCommand.h"

#include "ExitStatus.h"
#include "PriceJson.h"
#include "PriceOptions.h"
#include "PriceRecords.h"
#include "PriceRun.h"
#include "PriceText.h"
#include "TargetFeeOutput.h"
#include "Usage.h"

#include <QJsonDocument>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray jsonBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

CommandOutput refusedOutput(const Refusal& refusal, bool json) {
    CommandOutput output;
    output.status = exit_status::kRefused;
    // The refusal goes to one stream only: with JSON, standard error stays empty and the status
    // still says refused.
    if (json) {
        output.out = jsonBytes(refusalJson(refusal));
    } else {
        output.err = refusalText(refusal).toUtf8();
    }
    return output;
}

CommandOutput usageFailure(const QString& error) {
    return CommandOutput{{},
                         (u"vesk-calc: "_s + error + u"\n\n"_s + usageText()).toUtf8(),
                         exit_status::kUsageError};
}

CommandOutput runPriceCommand(const QStringList& arguments, const CliSettings& settings,
                              const CliPdf& pdf) {
    PriceRequest request;
    if (const auto failure = parsePriceArguments(arguments, request)) {
        return usageFailure(failure->text);
    }
    PriceRun run(request, settings, pdf);
    // A run that went through gives nothing back. An end that is no UsageError is read as a
    // Refusal.
    if (const auto end = run.run()) {
        if (const auto* usage = std::get_if<UsageError>(&*end)) {
            return usageFailure(usage->text);
        }
        return refusedOutput(std::get<Refusal>(*end), request.json);
    }
    CalcSession& session = run.session();
    // Saving comes before recording because recordPriceDocuments takes each path in the request as
    // a written document. A failed save returns here, so nothing is recorded or printed.
    if (request.savePath) {
        if (const QString failure = run.job().save(*request.savePath); !failure.isEmpty()) {
            return CommandOutput{{},
                                 (u"vesk-calc: --save "_s + *request.savePath +
                                  u" ne može se pisati: "_s + failure + u'\n')
                                     .toUtf8(),
                                 exit_status::kRefused};
        }
    }
    CommandOutput output;
    // A register that fails only adds a line to standard error; the status stays 0.
    output.err = recordPriceDocuments(request, session.state(), settings.stamp.today);
    // A report for standard output takes the place of the calculation, and the target fee is then
    // not printed either.
    if (const auto& report = run.reportForStandardOutput()) {
        output.out = *report;
        return output;
    }
    if (request.json) {
        QJsonObject json = priceJson(session.state());
        if (request.targetFee) {
            json.insert(u"targetFee"_s, targetFeeJson(session.state(), *request.targetFee));
        }
        output.out = jsonBytes(json);
        return output;
    }
    QString text = priceText(session.state(), settings.stamp);
    if (request.targetFee) {
        text += targetFeeText(session.state(), *request.targetFee);
    }
    output.out = text.toUtf8();
    return output;
}

} // namespace vesk::cli
