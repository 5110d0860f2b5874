#include "BatchCommand.h"

#include "BatchPipeline.h"
#include "BatchRow.h"
#include "CheckedOutput.h"
#include "Csv.h"
#include "ExitStatus.h"
#include "PriceCommand.h"
#include "PriceOptions.h"
#include "Processors.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows a pricing thread takes at a time: enough that taking them costs nothing beside the
// pricing, few enough to share the work out evenly. A chunk also ends after kChunkBytes.
constexpr std::size_t kChunkRows = 128;
constexpr qint64 kChunkBytes = qint64{64} * 1024;
constexpr qsizetype kWriteBytes = qsizetype{256} * 1024;

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Blank without splitting it: white space and separators only. A record this does not
// catch (quotes, other spaces) is told blank where it is split.
bool plainlyBlank(QByteArrayView bytes, const RawCsvRecord& record, char separator) {
    if (record.problem != CsvProblem::None) {
        return false;
    }
    const QByteArrayView text = bytes.sliced(record.begin, record.size);
    return std::all_of(text.cbegin(), text.cend(),
                       [separator](char c) { return c == separator || isAsciiSpace(c); });
}

// The records of the next chunk, the plainly blank ones left out; none only at the end of the
// input.
void readChunk(CsvReader& reader, char separator, RawChunk& chunk) {
    const qint64 chunkStart = reader.bytesRead();
    RawCsvRecord record;
    while (chunk.records.size() < kChunkRows &&
           (chunk.records.empty() || reader.bytesRead() - chunkStart < kChunkBytes) &&
           reader.next(record, chunk.bytes)) {
        if (plainlyBlank(chunk.bytes, record, separator)) {
            chunk.bytes.truncate(record.begin);
        } else {
            chunk.records.push_back(record);
        }
    }
}

// The first record that is not blank, split at the first separator it holds; that separator
// separates the rows too.
bool readHeader(CsvReader& reader, CsvRecord& header, char& separator) {
    QByteArray bytes;
    RawCsvRecord raw;
    while (reader.next(raw, bytes)) {
        separator = firstCsvSeparator(bytes).value_or(',');
        header = CsvRecord{csvFields(bytes, raw, separator), raw.line, raw.problem, raw.quoteLine};
        if (!isBlankRecord(header)) {
            return true;
        }
        bytes.resize(0);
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
            return u"zaglavlje tablice navodi "_s +
                   (column.isEmpty() ? u"prazan stupac"_s : column) + u"; stupci su "_s +
                   batchColumns().join(u", "_s) + u", svaki jednom"_s;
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
    err.write(
        (u"vesk-calc: tablica ne može se pročitati: "_s + reader.errorString() + u'\n').toUtf8());
    return exit_status::kUsageError;
}

} // namespace

int runBatch(QIODevice& input, QIODevice& out, QIODevice& err, const CliSettings& settings,
             const BatchRun& run) {
    CsvReader reader(input);
    CsvRecord header;
    char separator = ',';
    if (!readHeader(reader, header, separator)) {
        return reader.readFailed() ? unreadable(err, reader)
                                   : failed(err, usageFailure(u"tablica nema retka zaglavlja"_s));
    }
    const auto names = headerColumns(header);
    if (const auto* refused = std::get_if<QString>(&names)) {
        return failed(err, usageFailure(*refused));
    }
    const BatchColumns columns{std::get<QStringList>(names), csvStyleOf(separator)};
    if (!writeAll(out, csvLine(header.fields + batchResultColumns(), columns.style).toUtf8())) {
        err.write(outputFailedText(out));
        return exit_status::kOutputFailed;
    }
    const int usable = run.threads > 0 ? run.threads : usableProcessors();
    qint64 rowsDone = 0;
    // The lines of several chunks go out in one write.
    QByteArray pending;
    const auto flush = [&] {
        const bool written = writeAll(out, pending);
        pending.resize(0);
        return written;
    };
    BatchPipeline pipeline(columns, settings, usable);
    BatchPipeline::End end =
        pipeline.run([&](RawChunk& chunk) { readChunk(reader, separator, chunk); },
                     [&](const QByteArray& lines, std::size_t records) {
                         pending.append(lines);
                         if (pending.size() >= kWriteBytes && !flush()) {
                             return false;
                         }
                         rowsDone += static_cast<qint64>(records);
                         if (run.progress != nullptr) {
                             run.progress->update(rowsDone, reader.bytesRead());
                         }
                         return true;
                     });
    if (end != BatchPipeline::End::WriteFailed && !flush()) {
        end = BatchPipeline::End::WriteFailed;
    }
    if (end == BatchPipeline::End::WriteFailed) {
        err.write(outputFailedText(out));
        return exit_status::kOutputFailed;
    }
    if (run.progress != nullptr) {
        run.progress->finish(rowsDone, reader.bytesRead());
    }
    return reader.readFailed()                 ? unreadable(err, reader)
           : end == BatchPipeline::End::Priced ? exit_status::kPriced
                                               : exit_status::kRefused;
}

} // namespace vesk::cli
