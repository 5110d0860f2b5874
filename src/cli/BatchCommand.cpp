#include "BatchCommand.h"

#include "Csv.h"
#include "PriceJson.h"
#include "PriceOptions.h"
#include "PriceRun.h"
#include "engine/PhaseBreakdown.h"

#include <QLocale>
#include <algorithm>
#include <thread>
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
    const WindowModel& window = session.window();
    const bool normHours = !isPercentagePriced(state);
    return {serviceCodeOf(state),
            normHours ? number(state.nsMin) : QString(),
            normHours ? number(static_cast<double>(state.nsMax)) : QString(),
            number(state.totalMin.value),
            number(state.totalMax.value),
            number(state.chosenNs.value),
            number(state.chosenAmount.value),
            number(vatAmount(state, window)),
            number(grandTotal(state, window)),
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
    if (record.malformed || record.fields.size() > columns.size()) {
        return failureFields({}, u"UsageError"_s, {},
                             record.malformed ? u"a quoted field is not closed"_s
                                              : u"more fields than the header names"_s);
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
    QString line;
    bool priced = false;
};

RowOutput rowOutput(const QStringList& columns, const CsvRecord& record,
                    const CliSettings& settings) {
    RowOutput output;
    QStringList inputs = record.fields.mid(0, columns.size());
    while (inputs.size() < columns.size()) {
        inputs.append(QString());
    }
    output.line = csvLine(inputs + priceRow(columns, record, settings, output.priced));
    return output;
}

// Each row is priced in a session of its own, so the rows are shared out among the cores;
// the output keeps the order of the input.
template <typename Work> void forEachInParallel(std::size_t count, Work work) {
    constexpr std::size_t kRowsPerThread = 512;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::clamp<std::size_t>(count / kRowsPerThread, 1, cores);
    const std::size_t share = (count + threads - 1) / threads;
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (std::size_t i = t * share; i < std::min(count, (t + 1) * share); ++i) {
                work(i);
            }
        });
    }
    for (std::size_t i = 0; i < std::min(count, share); ++i) {
        work(i);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

bool isBlank(const CsvRecord& record) {
    for (const QString& field : record.fields) {
        if (!field.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

QStringList batchResultColumns() {
    return {u"code"_s,       u"nsMin"_s,    u"nsMax"_s,        u"totalMin"_s,
            u"totalMax"_s,   u"chosenNs"_s, u"chosenAmount"_s, u"vat"_s,
            u"grandTotal"_s, u"error"_s,    u"title"_s,        u"message"_s};
}

CommandOutput runBatchCommand(const QString& csvText, const CliSettings& settings) {
    const std::vector<CsvRecord> records = readCsv(csvText);
    if (records.empty()) {
        return usageFailure(u"the batch has no header row"_s);
    }
    QStringList columns;
    for (const QString& name : records.front().fields) {
        const QString column = name.trimmed();
        if (!batchColumns().contains(column) || columns.contains(column)) {
            return usageFailure(
                u"the batch header names "_s + (column.isEmpty() ? u"an empty column"_s : column) +
                u"; its columns are "_s + batchColumns().join(u", "_s) + u", each once"_s);
        }
        columns.append(column);
    }

    std::vector<const CsvRecord*> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (!isBlank(records[r])) {
            rows.push_back(&records[r]);
        }
    }
    std::vector<RowOutput> outputs(rows.size());
    forEachInParallel(rows.size(),
                      [&](std::size_t i) { outputs[i] = rowOutput(columns, *rows[i], settings); });

    CommandOutput output;
    QString text = csvLine(records.front().fields + batchResultColumns());
    for (const RowOutput& row : outputs) {
        text += row.line;
        if (!row.priced) {
            output.status = 2;
        }
    }
    output.out = text.toUtf8();
    return output;
}

} // namespace vesk::cli
