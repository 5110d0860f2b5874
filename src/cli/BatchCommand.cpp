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
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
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

// The output of a few consecutive rows, made by one thread: what one thread allocates and
// another frees goes through a lock of the allocator, so that happens once for them all.
struct RowsOutput {
    QByteArray text;
    bool allPriced = true;
};
constexpr std::size_t kRowsPerClaim = 32;

// Blocks of rows priced by helper threads that live for the whole run (so that each keeps
// its own allocator arena) and by the thread that asks for the outputs once it joins in.
// Each row is priced in a session of its own; the outputs keep the order of the rows. The
// rows are freed by the thread that read them.
class BlockPricer {
public:
    BlockPricer(const QStringList& columns, const CliSettings& settings, int threads)
        : m_columns(columns)
        , m_settings(settings) {
        m_helpers.reserve(static_cast<std::size_t>(std::max(threads - 1, 0)));
        for (int t = 1; t < threads; ++t) {
            m_helpers.emplace_back([this] { help(); });
        }
    }
    BlockPricer(const BlockPricer&) = delete;
    BlockPricer& operator=(const BlockPricer&) = delete;
    ~BlockPricer() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& helper : m_helpers) {
            helper.join();
        }
    }

    // The helpers begin on `rows`; the block before must be finished.
    void start(std::vector<CsvRecord> rows) {
        std::vector<CsvRecord> done;
        {
            std::unique_lock lock(m_mutex);
            // A helper woken late for the block before may still be looking.
            m_idle.wait(lock, [this] { return m_busy == 0; });
            done = std::exchange(m_rows, std::move(rows));
            m_outputs.assign((m_rows.size() + kRowsPerClaim - 1) / kRowsPerClaim, RowsOutput());
            m_next = 0;
            ++m_block;
        }
        m_wake.notify_all();
    }

    std::vector<RowsOutput> finish() {
        std::size_t count = 0;
        {
            const std::lock_guard lock(m_mutex);
            count = m_rows.size();
        }
        work(count);
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_busy == 0; });
        return std::move(m_outputs);
    }

private:
    void help() {
        std::uint64_t seen = 0;
        for (;;) {
            std::size_t count = 0;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_block != seen; });
                if (m_stop) {
                    return;
                }
                seen = m_block;
                count = m_rows.size();
                ++m_busy;
            }
            work(count);
            {
                const std::lock_guard lock(m_mutex);
                --m_busy;
            }
            m_idle.notify_all();
        }
    }

    void work(std::size_t count) {
        for (std::size_t claim = m_next++; claim * kRowsPerClaim < count; claim = m_next++) {
            RowsOutput& output = m_outputs[claim];
            const std::size_t end = std::min(count, (claim + 1) * kRowsPerClaim);
            for (std::size_t i = claim * kRowsPerClaim; i < end; ++i) {
                const RowOutput row = rowOutput(m_columns, m_rows[i], m_settings);
                output.text += row.line;
                output.allPriced = output.allPriced && row.priced;
            }
        }
    }

    const QStringList& m_columns;
    const CliSettings& m_settings;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::uint64_t m_block = 0; // counts the blocks started
    int m_busy = 0;            // helpers at work on the present block
    bool m_stop = false;
    std::vector<CsvRecord> m_rows;
    std::vector<RowsOutput> m_outputs;
    std::atomic<std::size_t> m_next{0}; // the next claim of kRowsPerClaim rows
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
    BlockPricer pricer(names, settings, usable);
    std::vector<CsvRecord> first = readBlock(reader);
    bool pricing = !first.empty();
    auto rowsPriced = static_cast<qint64>(first.size());
    if (pricing) {
        pricer.start(std::move(first));
    }
    while (pricing) {
        std::vector<CsvRecord> next = readBlock(reader);
        const std::vector<RowsOutput> outputs = pricer.finish();
        rowsDone += std::exchange(rowsPriced, static_cast<qint64>(next.size()));
        pricing = !next.empty();
        if (pricing) {
            pricer.start(std::move(next));
        }
        QByteArray text;
        for (const RowsOutput& rows : outputs) {
            text += rows.text;
            if (!rows.allPriced) {
                status = exit_status::kRefused;
            }
        }
        if (!writeAll(out, text)) {
            err.write(outputFailedText(out));
            return exit_status::kOutputFailed;
        }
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
