#pragma once

#include "CliSettings.h"
#include "Csv.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

// One row of a batch: its fields as read, cut or filled to the header's columns, then the
// calculation's results or why it was not priced, written as one line.
namespace vesk::cli {

struct BatchColumns {
    QStringList names; // the header's, each a known option
    CsvStyle style;    // the header's separator, the decimal point that goes with it
};

class PriceRun;
struct PriceRequest;

// The calculations of the rows one thread prices: one run, made for the first row and started
// over for each next (making a run with its session is a fifth of a row's time).
class BatchRowRuns {
public:
    explicit BatchRowRuns(const CliSettings& settings);
    BatchRowRuns(BatchRowRuns&&) noexcept;
    BatchRowRuns(const BatchRowRuns&) = delete;
    BatchRowRuns& operator=(const BatchRowRuns&) = delete;
    BatchRowRuns& operator=(BatchRowRuns&&) = delete;
    ~BatchRowRuns();

    const CliSettings& settings() const { return m_settings; }
    // The run for `request`, which must outlive it.
    PriceRun& runFor(const PriceRequest& request);

private:
    const CliSettings& m_settings;
    std::unique_ptr<PriceRun> m_run;
};

enum class RowEnd {
    Blank,     // nothing but white space: no line
    Priced,    // the results
    NotPriced, // refused, or bad in itself
};

// Reads the record from `bytes` and writes its line onto the end of `text`.
RowEnd writeBatchRow(QByteArray& text, const BatchColumns& columns, QByteArrayView bytes,
                     const RawCsvRecord& raw, BatchRowRuns& runs);

// The result columns that follow the inputs.
QStringList batchResultColumns();

// No field but white space.
bool isBlankRecord(const CsvRecord& record);

} // namespace vesk::cli
