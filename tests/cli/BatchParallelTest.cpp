// A batch large enough to be shared out among the cores gives every row the result it gets
// alone, in the order of the input.
#include "cli/BatchCommand.h"
#include "cli/Csv.h"

#include <gtest/gtest.h>

namespace vesk::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

QString row(int i) {
    // Every row a different value; a refused one (below the range) in every seventh.
    const int value = i % 7 == 0 ? 149000 - i : 150000 + 997 * i;
    return u"Avisoko,"_s + QString::number(value) + u",III,middle\n"_s;
}

TEST(BatchParallel, EveryRowAsAloneInInputOrder) {
    const CliSettings settings{
        100, 25.0, ProgramStamp{u"0.1.0"_s, QDate(2024, 3, 14)}, {}, nullptr};
    const QString header = u"service,value,category,variant\n"_s;
    constexpr int kRows = 5000;
    QString input = header;
    for (int i = 0; i < kRows; ++i) {
        input += row(i);
    }
    const CommandOutput all = runBatchCommand(input, settings);
    EXPECT_EQ(all.status, 2);
    const std::vector<CsvRecord> records = readCsv(QString::fromUtf8(all.out));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kRows) + 1);
    for (int i = 0; i < kRows; i += 61) {
        const CommandOutput alone = runBatchCommand(header + row(i), settings);
        const std::vector<CsvRecord> expected = readCsv(QString::fromUtf8(alone.out));
        ASSERT_EQ(expected.size(), 2u);
        EXPECT_EQ(records[static_cast<std::size_t>(i) + 1].fields, expected[1].fields)
            << "row " << i;
    }
}

} // namespace
} // namespace vesk::cli
