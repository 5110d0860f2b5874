#pragma once

#include "CliSettings.h"
#include "Csv.h"

#include <QByteArray>
#include <QStringList>

// One row of a batch: its fields as read, cut or filled to the header's columns, then the
// calculation's results or why it was not priced, written as one line.
namespace vesk::cli {

struct BatchColumns {
    QStringList names; // the header's, each a known option
    CsvStyle style;    // the header's separator, the decimal point that goes with it
};

enum class RowEnd {
    Blank,     // nothing but white space: no line
    Priced,    // the results
    NotPriced, // refused, or bad in itself
};

// Reads the record from `bytes` and writes its line onto the end of `text`.
RowEnd writeBatchRow(QByteArray& text, const BatchColumns& columns, QByteArrayView bytes,
                     const RawCsvRecord& raw, const CliSettings& settings);

// The result columns that follow the inputs.
QStringList batchResultColumns();

// No field but white space.
bool isBlankRecord(const CsvRecord& record);

} // namespace vesk::cli
