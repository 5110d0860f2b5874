#pragma once

#include "CliBoxes.h"
#include "CliDeviations.h"
#include "CliPdf.h"
#include "CliSettings.h"
#include "HeadlessWorld.h"
#include "PriceOptions.h"
#include "PriceRequest.h"
#include "Refusal.h"
#include "commands/Commands.h"
#include "documents/WriteFailure.h"
#include "jobfile/JobChannel.h"
#include "jobfile/JobDocument.h"
#include "model/DesignGeometry.h"
#include "session/CalcSession.h"

#include <QString>
#include <optional>
#include <variant>

// One calculation driven through a fresh session in the order a user acts: the currency,
// the service, the name, the value, the category or scale (or the compute button), then
// the deviation, the one-off price, the variant, the excluded phases, the general change,
// and the report and its PDF. The first refusal ends the run. A batch starts one run over for
// each of its rows.
namespace vesk::cli {

using RunEnd = std::variant<Refusal, UsageError>;

class PriceRun {
public:
    PriceRun(const PriceRequest& request, const CliSettings& settings, CliPdf pdf = {});
    PriceRun(const PriceRun&) = delete;
    PriceRun& operator=(const PriceRun&) = delete;

    // The same run for another request, as a new run would begin it: the session started
    // over, fresh commands, no box seen. `request` must outlive the next run().
    void startOver(const PriceRequest& request);

    // Nothing when the calculation went through every step asked for.
    std::optional<RunEnd> run();
    // Only the currency and the service, as before anything is typed.
    std::optional<RunEnd> runUpToService();

    CalcSession& session() { return m_session; }
    const CalcSession& session() const { return m_session; }
    const CliBoxes& boxes() const { return m_boxes; }
    JobDocument& job() { return *m_job; }
    // The report's bytes when "--report -" asked for it on standard output.
    const std::optional<QByteArray>& reportForStandardOutput() const { return m_reportBytes; }

private:
    // The settings and the working currency of the request into the started session.
    void begin();
    std::optional<RunEnd> chooseRate();
    std::optional<RunEnd> chooseService();
    std::optional<RunEnd> typeValue();
    std::optional<RunEnd> compute();
    std::optional<RunEnd> clickCategory();
    std::optional<RunEnd> clickScale();
    std::optional<RunEnd> applyDeviation();
    std::optional<RunEnd> setHourPrice();
    std::optional<RunEnd> chooseVariant();
    std::optional<RunEnd> excludePhases();
    std::optional<RunEnd> changeGenerally();
    std::optional<RunEnd> writeReport();
    std::optional<RunEnd> writePdf();

    // The first refusal among the boxes shown since the last look.
    std::optional<RunEnd> refusalSinceLastLook(const QString& otherErrorName);
    // The end of a step that wrote a file: the refusal since the last look, with why the file
    // could not be written.
    std::optional<RunEnd> writeEnded(const std::optional<WriteFailure>& failure);
    // Runs the command of `option` that asks for one entry, with `answer` typed into its box.
    template <typename Command>
    std::optional<RunEnd> answered(const QString& option, const QString& answer, Command run);
    // The step a refusal comes from: the option and its value ("--category V"), or a command
    // without a value ("compute"); put in words only when a refusal names it.
    void beginStep(const QString& option, const std::optional<QString>& value);
    QString stepName() const;
    QString serviceName() const;

    const PriceRequest* m_request;
    const CliSettings& m_settings;
    CliPdf m_pdf;
    CliBoxes m_boxes;
    DesignGeometry m_geometry;
    HeadlessWorld m_world;
    CliDeviations m_deviations;
    JobChannel m_channel; // records what the run does, for "--save"
    CalcSession m_session;
    // Made anew for each request: they keep what a calculation did (the last euro rate, the
    // documents written).
    std::optional<Commands> m_commands;
    std::optional<JobDocument> m_job;
    std::size_t m_boxesSeen = 0;
    QString m_stepOption; // without "--"
    std::optional<QString> m_stepValue;
    std::optional<QByteArray> m_reportBytes;
};

} // namespace vesk::cli
