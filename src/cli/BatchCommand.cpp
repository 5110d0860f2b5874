#include "BatchCommand.h"

#include "CheckedOutput.h"
#include "Csv.h"
#include "ExitStatus.h"
#include "PriceCommand.h"
#include "PriceJson.h"
#include "PriceOptions.h"
#include "PriceRun.h"
#include "Processors.h"
#include "engine/PhaseBreakdown.h"

#include <QLocale>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

QString number(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString number(const std::optional<double>& value) {
    return value ? number(*value) : QString();
}

QStringList resultFields(const CalcSession& session) {
    const CalcState& state = session.state();
    const bool normHours = !isPercentagePriced(state);
    return {serviceCodeOf(state),
            normHours ? number(state.nsMin) : QString(),
            normHours ? number(static_cast<double>(state.nsMax)) : QString(),
            number(state.totalMin.value),
            number(state.totalMax.value),
            number(state.chosenNs.value),
            number(state.chosenAmount.value),
            number(vatAmount(state)),
            number(grandTotal(state)),
            QString(),
            QString(),
            QString()};
}

QStringList failureFields(const QString& code, const QString& error, const QString& title,
                          const QString& message) {
    QStringList fields(batchResultColumns().size());
    fields[0] = code;
    fields[fields.size() - 3] = error;
    fields[fields.size() - 2] = title;
    fields[fields.size() - 1] = message;
    return fields;
}

QStringList priceRow(const QStringList& columns, const CsvRecord& record,
                     const CliSettings& settings, bool& priced) {
    priced = false;
    if (record.problem != CsvProblem::None) {
        return failureFields({}, u"UsageError"_s, {}, csvProblemText(record));
    }
    if (record.fields.size() > columns.size()) {
        return failureFields({}, u"UsageError"_s, {},
                             u"line "_s + QString::number(record.line) +
                                 u": more fields than the header names"_s);
    }
    PriceRequest request;
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const QString cell = record.fields[i].trimmed();
        if (cell.isEmpty()) {
            continue;
        }
        if (const auto failure = applyOption(request, columns[i], cell)) {
            return failureFields({}, u"UsageError"_s, {}, failure->text);
        }
    }
    if (const auto failure = checkRequest(request)) {
        return failureFields({}, u"UsageError"_s, {}, failure->text);
    }
    PriceRun run(request, settings);
    const std::optional<RunEnd> end = run.run();
    const QString code = serviceCodeOf(run.session().state());
    if (!end) {
        priced = true;
        return resultFields(run.session());
    }
    if (const auto* usage = std::get_if<UsageError>(&*end)) {
        return failureFields(code, u"UsageError"_s, {}, usage->text);
    }
    const auto& refusal = std::get<Refusal>(*end);
    return failureFields(code, refusal.name, refusal.title, refusal.message);
}

struct RowOutput {
    QByteArray line;
    bool priced = false;
};

RowOutput rowOutput(const QStringList& columns, const CsvRecord& record,
                    const CliSettings& settings) {
    RowOutput output;
    QStringList inputs = record.fields.mid(0, columns.size());
    while (inputs.size() < columns.size()) {
        inputs.append(QString());
    }
    output.line = csvLine(inputs + priceRow(columns, record, settings, output.priced)).toUtf8();
    return output;
}

// A block of rows held at a time: enough to keep every core busy between two reads, few
// enough that memory stays small. A block also ends after kBlockBytes of input.
constexpr std::size_t kBlockRows = 4096;
constexpr qint64 kBlockBytes = qint64{4} * 1024 * 1024;
// Fewer rows than this a thread are not worth its start.
constexpr std::size_t kRowsPerThread = 64;

// One block of rows priced by helper threads from the start, and by the thread that asks for
// the outputs once it joins in. Each row is priced in a session of its own; the outputs keep
// the order of the rows. The rows are freed by the thread that read them.
class BlockPricing {
public:
    BlockPricing(const QStringList& columns, std::vector<CsvRecord> rows,
                 const CliSettings& settings, int usable)
        : m_columns(columns)
        , m_settings(settings)
        , m_rows(std::move(rows))
        , m_outputs(m_rows.size()) {
        const std::size_t threads = std::clamp<std::size_t>(m_rows.size() / kRowsPerThread, 1,
                                                            static_cast<std::size_t>(usable));
        m_helpers.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) {
            m_helpers.emplace_back([this] { work(); });
        }
    }
    BlockPricing(const BlockPricing&) = delete;
    BlockPricing& operator=(const BlockPricing&) = delete;
    ~BlockPricing() { join(); }

    std::vector<RowOutput> finish() {
        work();
        join();
        return std::move(m_outputs);
    }

private:
    void work() {
        for (std::size_t i = m_next++; i < m_rows.size(); i = m_next++) {
            m_outputs[i] = rowOutput(m_columns, m_rows[i], m_settings);
        }
    }

    void join() {
        for (std::thread& helper : m_helpers) {
            if (helper.joinable()) {
                helper.join();
            }
        }
    }

    const QStringList& m_columns;
    const CliSettings& m_settings;
    std::vector<CsvRecord> m_rows;
    std::vector<RowOutput> m_outputs;
    std::atomic<std::size_t> m_next{0};
    std::vector<std::thread> m_helpers;
};

bool isBlank(const CsvRecord& record) {
    if (record.problem != CsvProblem::None) {
        return false;
    }
    for (const QString& field : record.fields) {
        if (!field.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

// The rows of the next block, blank ones left out; none only at the end of the input.
std::vector<CsvRecord> readBlock(CsvReader& reader) {
    std::vector<CsvRecord> rows;
    const qint64 blockStart = reader.bytesRead();
    CsvRecord record;
    while (rows.size() < kBlockRows &&
           (rows.empty() || reader.bytesRead() - blockStart < kBlockBytes) && reader.next(record)) {
        if (!isBlank(record)) {
            rows.push_back(std::move(record));
        }
    }
    return rows;
}

// The first record that is not blank.
bool readHeader(CsvReader& reader, CsvRecord& header) {
    while (reader.next(header)) {
        if (!isBlank(header)) {
            return true;
        }
    }
    return false;
}

// The header's columns, or the error that refuses it.
std::variant<QStringList, QString> headerColumns(const CsvRecord& header) {
    if (header.problem != CsvProblem::None) {
        return csvProblemText(header);
    }
    QStringList columns;
    for (const QString& name : header.fields) {
        const QString column = name.trimmed();
        if (!batchColumns().contains(column) || columns.contains(column)) {
            return u"the batch header names "_s +
                   (column.isEmpty() ? u"an empty column"_s : column) + u"; its columns are "_s +
                   batchColumns().join(u", "_s) + u", each once"_s;
        }
        columns.append(column);
    }
    return columns;
}

int failed(QIODevice& err, const CommandOutput& failure) {
    err.write(failure.err);
    return failure.status;
}

int unreadable(QIODevice& err, const CsvReader& reader) {
    err.write((u"vesk-calc: cannot read the batch: "_s + reader.errorString() + u'\n').toUtf8());
    return exit_status::kUsageError;
}

} // namespace

QStringList batchResultColumns() {
    return {u"code"_s,       u"nsMin"_s,    u"nsMax"_s,        u"totalMin"_s,
            u"totalMax"_s,   u"chosenNs"_s, u"chosenAmount"_s, u"vat"_s,
            u"grandTotal"_s, u"error"_s,    u"title"_s,        u"message"_s};
}

int runBatch(QIODevice& input, QIODevice& out, QIODevice& err, const CliSettings& settings,
             const BatchRun& run) {
    CsvReader reader(input);
    CsvRecord header;
    if (!readHeader(reader, header)) {
        return reader.readFailed() ? unreadable(err, reader)
                                   : failed(err, usageFailure(u"the batch has no header row"_s));
    }
    const auto columns = headerColumns(header);
    if (const auto* refused = std::get_if<QString>(&columns)) {
        return failed(err, usageFailure(*refused));
    }
    if (!writeAll(out, csvLine(header.fields + batchResultColumns()).toUtf8())) {
        err.write(outputFailedText(out));
        return exit_status::kOutputFailed;
    }
    const int usable = run.threads > 0 ? run.threads : usableProcessors();
    const auto& names = std::get<QStringList>(columns);
    int status = exit_status::kPriced;
    qint64 rowsDone = 0;
    // The next block is read while one is priced, and written while the next is priced.
    std::optional<BlockPricing> pricing;
    if (std::vector<CsvRecord> first = readBlock(reader); !first.empty()) {
        pricing.emplace(names, std::move(first), settings, usable);
    }
    while (pricing) {
        std::vector<CsvRecord> next = readBlock(reader);
        const std::vector<RowOutput> outputs = pricing->finish();
        pricing.reset();
        if (!next.empty()) {
            pricing.emplace(names, std::move(next), settings, usable);
        }
        QByteArray text;
        for (const RowOutput& row : outputs) {
            text += row.line;
            if (!row.priced) {
                status = exit_status::kRefused;
            }
        }
        if (!writeAll(out, text)) {
            err.write(outputFailedText(out));
            return exit_status::kOutputFailed;
        }
        rowsDone += static_cast<qint64>(outputs.size());
        if (run.progress != nullptr) {
            run.progress->update(rowsDone, reader.bytesRead());
        }
    }
    if (run.progress != nullptr) {
        run.progress->finish(rowsDone, reader.bytesRead());
    }
    return reader.readFailed() ? unreadable(err, reader) : status;
}

} // namespace vesk::cli
