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

#include <algorithm>
#include <array>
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

void writeNumber(CsvLineWriter& out, const std::optional<double>& value) {
    if (value) {
        out.number(*value);
    } else {
        out.emptyFields(1);
    }
}

constexpr std::array<QStringView, 12> kResultColumns{
    u"code",         u"nsMin", u"nsMax",      u"totalMin", u"totalMax", u"chosenNs",
    u"chosenAmount", u"vat",   u"grandTotal", u"error",    u"title",    u"message"};

void writeResult(CsvLineWriter& out, const CalcState& state) {
    out.field(serviceCodeOf(state));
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
                 const CliSettings& settings) {
    if (record.problem != CsvProblem::None) {
        writeUsageError(out, {}, csvProblemText(record));
        return false;
    }
    if (record.fields.size() > columns.size()) {
        writeUsageError(out, {},
                        u"line "_s + QString::number(record.line) +
                            u": more fields than the header names"_s);
        return false;
    }
    PriceRequest request;
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const QString cell = record.fields[i].trimmed();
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
    PriceRun run(request, settings);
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

// The row as read, cut or filled to the header's columns, then its result; false when the
// row was not priced.
bool writeRow(QByteArray& text, const QStringList& columns, const CsvRecord& record,
              const CliSettings& settings) {
    CsvLineWriter out(text);
    const qsizetype given = std::min(record.fields.size(), columns.size());
    for (qsizetype i = 0; i < given; ++i) {
        out.field(record.fields[i]);
    }
    out.emptyFields(columns.size() - given);
    const bool priced = writePriced(out, columns, record, settings);
    out.endLine();
    return priced;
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
                const bool priced = writeRow(output.text, m_columns, m_rows[i], m_settings);
                output.allPriced = output.allPriced && priced;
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
    QStringList columns;
    for (const QStringView column : kResultColumns) {
        columns.append(column.toString());
    }
    return columns;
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
