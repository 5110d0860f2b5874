/*
 * Prices one raw CSV record and appends its output line. writeBatchRow splits the record, drops a
 * blank one, echoes the input fields and lets writePriced add the result columns. writePriced
 * turns the cells into a request, has it checked, runs it in the thread's reused PriceRun and
 * writes either figures or a failure. Both outcomes fill the same twelve columns, so the output
 * stays rectangular.
 */
#include "BatchRow.h"

#include "PriceJson.h"
#include "PriceOptions.h"
#include "PriceRun.h"
#include "engine/PhaseBreakdown.h"

#include <algorithm>
#include <array>
#include <variant>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

void writeNumber(CsvLineWriter& out, const std::optional<double>& value) {
    if (value) {
        out.number(*value);
    } else {
        out.emptyFields(1);
    }
}

// writeResult and writeFailure fill these by position: 1 + 2 + 4 + 2 + 3 fields for a result, 1 +
// 8 + 3 for a failure. A column added or moved here needs the same change in both.
constexpr std::array<QStringView, 12> kResultColumns{
    u"code",         u"nsMin", u"nsMax",      u"totalMin", u"totalMax", u"chosenNs",
    u"chosenAmount", u"vat",   u"grandTotal", u"error",    u"title",    u"message"};

void writeResult(CsvLineWriter& out, const CalcState& state) {
    out.field(serviceCodeOf(state));
    // A percentage fee has no norm hours, so nsMin and nsMax stay empty and the later columns keep
    // their places.
    if (isPercentagePriced(state)) {
        out.emptyFields(2);
    } else {
        out.number(state.nsMin);
        out.number(static_cast<double>(state.nsMax));
    }
    writeNumber(out, state.totalMin.value);
    writeNumber(out, state.totalMax.value);
    writeNumber(out, state.chosenNs.value);
    writeNumber(out, state.chosenAmount.value);
    out.number(vatAmount(state));
    out.number(grandTotal(state));
    out.emptyFields(3);
}

void writeFailure(CsvLineWriter& out, QStringView code, QStringView error, QStringView title,
                  QStringView message) {
    out.field(code);
    out.emptyFields(static_cast<qsizetype>(kResultColumns.size()) - 4);
    out.field(error);
    out.field(title);
    out.field(message);
}

void writeUsageError(CsvLineWriter& out, QStringView code, QStringView message) {
    writeFailure(out, code, u"UsageError", {}, message);
}

// The result columns of one row; false when the row was not priced.
bool writePriced(CsvLineWriter& out, const QStringList& columns, const CsvRecord& record,
                 BatchRowRuns& runs) {
    if (record.problem != CsvProblem::None) {
        writeUsageError(out, {}, csvProblemText(record));
        return false;
    }
    // Must come before the loop, which indexes columns by field number. A shorter record is
    // accepted, its missing options simply not applied.
    if (record.fields.size() > columns.size()) {
        writeUsageError(out, {},
                        u"redak "_s + QString::number(record.line) +
                            u": više polja nego što zaglavlje navodi"_s);
        return false;
    }
    PriceRequest request;
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const QString cell = record.fields[i].trimmed();
        // An empty cell leaves its option unset instead of applying an empty value.
        if (cell.isEmpty()) {
            continue;
        }
        if (const auto failure = applyOption(request, columns[i], cell)) {
            writeUsageError(out, {}, failure->text);
            return false;
        }
    }
    if (const auto failure = checkRequest(request)) {
        writeUsageError(out, {}, failure->text);
        return false;
    }
    PriceRun& run = runs.runFor(request);
    // An empty result means the row was priced; a value says why it was not.
    const std::optional<RunEnd> end = run.run();
    if (!end) {
        writeResult(out, run.session().state());
        return true;
    }
    const QString code = serviceCodeOf(run.session().state());
    if (const auto* usage = std::get_if<UsageError>(&*end)) {
        writeUsageError(out, code, usage->text);
        return false;
    }
    const auto& refusal = std::get<Refusal>(*end);
    writeFailure(out, code, refusal.name, refusal.title, refusal.message);
    return false;
}

} // namespace

// A record with a CSV problem is not blank even if its fields are, so its error gets a line and is
// not dropped.
bool isBlankRecord(const CsvRecord& record) {
    if (record.problem != CsvProblem::None) {
        return false;
    }
    return std::all_of(record.fields.cbegin(), record.fields.cend(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

BatchRowRuns::BatchRowRuns(const CliSettings& settings)
    : m_settings(settings) {}

// Defaulted here and not in the header, where PriceRun is only declared and unique_ptr could not
// delete it.
BatchRowRuns::BatchRowRuns(BatchRowRuns&&) noexcept = default;

BatchRowRuns::~BatchRowRuns() = default;

PriceRun& BatchRowRuns::runFor(const PriceRequest& request) {
    if (m_run) {
        m_run->startOver(request);
    } else {
        m_run = std::make_unique<PriceRun>(request, m_settings);
    }
    return *m_run;
}

RowEnd writeBatchRow(QByteArray& text, const BatchColumns& columns, QByteArrayView bytes,
                     const RawCsvRecord& raw, BatchRowRuns& runs) {
    CsvRecord record{csvFields(bytes, raw, columns.style.separator), raw.line, raw.problem,
                     raw.quoteLine};
    // Tested before anything is appended, so `text` is untouched. The pipeline does not count
    // Blank as a failure.
    if (isBlankRecord(record)) {
        return RowEnd::Blank;
    }
    CsvLineWriter out(text, columns.style);
    // With 3 header columns, 5 fields are cut to 3 and 2 fields get one empty field added, so the
    // results start in the same column on each line.
    const qsizetype given = std::min(record.fields.size(), columns.names.size());
    for (qsizetype i = 0; i < given; ++i) {
        out.field(record.fields[i]);
    }
    out.emptyFields(columns.names.size() - given);
    const bool priced = writePriced(out, columns.names, record, runs);
    out.endLine();
    return priced ? RowEnd::Priced : RowEnd::NotPriced;
}

QStringList batchResultColumns() {
    QStringList columns;
    for (const QStringView column : kResultColumns) {
        columns.append(column.toString());
    }
    return columns;
}

} // namespace vesk::cli
