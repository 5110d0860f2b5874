#include "PriceCommand.h"

#include "ExitStatus.h"
#include "PriceJson.h"
#include "PriceOptions.h"
#include "PriceRun.h"
#include "PriceText.h"
#include "Usage.h"

#include <QJsonDocument>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray jsonBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

CommandOutput refused(const Refusal& refusal, bool json) {
    CommandOutput output;
    output.status = exit_status::kRefused;
    if (json) {
        output.out = jsonBytes(refusalJson(refusal));
    } else {
        output.err = refusalText(refusal).toUtf8();
    }
    return output;
}

} // namespace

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
    if (const auto end = run.run()) {
        if (const auto* usage = std::get_if<UsageError>(&*end)) {
            return usageFailure(usage->text);
        }
        return refused(std::get<Refusal>(*end), request.json);
    }
    CalcSession& session = run.session();
    CommandOutput output;
    if (const auto& report = run.reportForStandardOutput()) {
        output.out = *report;
        return output;
    }
    output.out = request.json
                     ? jsonBytes(priceJson(session.state()))
                     : priceText(session.state(), session.window(), settings.stamp).toUtf8();
    return output;
}

} // namespace vesk::cli
