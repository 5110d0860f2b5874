// The batch's CSV reader over any bytes, with a small record limit so that long records are
// reached and one of the three separators: every record starts on a later line than the one
// before, a record over the limit keeps no fields, only the last record may leave a quote open
// (on a line of its own or later), the whole input is read, and a sound record written back
// with that separator reads back the same.
#include "FuzzSupport.h"
#include "cli/Csv.h"

#include <QBuffer>

namespace {

using vesk::cli::CsvProblem;
using vesk::cli::CsvRecord;

void checkReadsBack(const CsvRecord& record, char separator) {
    // A byte-order mark is skipped only at the start of the text.
    if (record.problem != CsvProblem::None || record.fields.front().startsWith(QChar(0xFEFF))) {
        return;
    }
    QByteArray line = vesk::cli::csvLine(record.fields, vesk::cli::csvStyleOf(separator)).toUtf8();
    QBuffer buffer(&line);
    buffer.open(QIODevice::ReadOnly);
    vesk::cli::CsvReader reader(buffer);
    CsvRecord again;
    VESK_FUZZ_CHECK(reader.next(again, separator));
    VESK_FUZZ_CHECK(again.fields == record.fields);
    VESK_FUZZ_CHECK(again.problem == CsvProblem::None);
    VESK_FUZZ_CHECK(!reader.next(again, separator));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte sets the limit, 1 to 256 bytes, and the separator.
    const qsizetype limit = qsizetype{data[0]} + 1;
    const char separator = ",;\t"[data[0] % 3];
    QByteArray bytes = vesk::fuzz::fuzzBytes(data + 1, size - 1).toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vesk::cli::CsvReader reader(buffer, limit);
    CsvRecord record;
    qint64 lastLine = 0;
    bool quoteLeftOpen = false;
    while (reader.next(record, separator)) {
        VESK_FUZZ_CHECK(!quoteLeftOpen);
        VESK_FUZZ_CHECK(record.line > lastLine);
        lastLine = record.line;
        if (record.problem == CsvProblem::TooLong) {
            VESK_FUZZ_CHECK(record.fields.isEmpty());
        } else {
            VESK_FUZZ_CHECK(!record.fields.isEmpty());
        }
        if (record.problem == CsvProblem::UnclosedQuote) {
            quoteLeftOpen = true;
            VESK_FUZZ_CHECK(record.quoteLine >= record.line);
        }
        VESK_FUZZ_CHECK(!vesk::cli::csvProblemText(record).isEmpty() ==
                        (record.problem != CsvProblem::None));
        checkReadsBack(record, separator);
    }
    VESK_FUZZ_CHECK(!reader.readFailed());
    VESK_FUZZ_CHECK(reader.bytesRead() == bytes.size());
    return 0;
}
