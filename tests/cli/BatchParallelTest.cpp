// A batch large enough to be shared out among threads, and longer than one chunk of rows,
// gives every row the result it gets alone, in the order of the input.
#include "cli/Csv.h"
#include "support/BatchBuffers.h"

#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

QByteArray row(int i) {
    // Every row a different value; a refused one (below the range) in every seventh.
    const int value = i % 7 == 0 ? 149000 - i : 150000 + 997 * i;
    return "Avisoko," + QByteArray::number(value) + ",III,middle\n";
}

TEST(BatchParallel, EveryRowAsAloneInInputOrder) {
    const QByteArray header = "service,value,category,variant\n";
    constexpr int kRows = 9000;
    QByteArray input = header;
    for (int i = 0; i < kRows; ++i) {
        input += row(i);
    }
    const BatchResult all = runBatchOn(input, cli::BatchRun{8, nullptr});
    EXPECT_EQ(all.status, 2);
    const std::vector<cli::CsvRecord> records = cli::readCsv(all.out);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kRows) + 1);
    for (int i = 0; i < kRows; i += 61) {
        const BatchResult alone = runBatchOn(header + row(i), cli::BatchRun{1, nullptr});
        const std::vector<cli::CsvRecord> expected = cli::readCsv(alone.out);
        ASSERT_EQ(expected.size(), 2u);
        EXPECT_EQ(records[static_cast<std::size_t>(i) + 1].fields, expected[1].fields)
            << "row " << i;
    }
}

// More chunks than the ring of chunks read ahead holds (1 024 of 128 rows), in rows refused at
// their category so that the run stays short: every row in its place, once.
TEST(BatchParallel, ARunLongerThanTheReadAheadKeepsItsOrder) {
    constexpr int kRows = 1024 * 128 + 5000;
    QByteArray input = "service,value,category,name\n";
    for (int i = 0; i < kRows; ++i) {
        input += "Avisoko,1000000,IX," + QByteArray::number(i) + '\n';
    }
    const BatchResult result = runBatchOn(input, cli::BatchRun{8, nullptr});
    EXPECT_EQ(result.status, 2);
    const std::vector<cli::CsvRecord> records = cli::readCsv(result.out);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kRows) + 1);
    for (int i = 0; i < kRows; ++i) {
        ASSERT_EQ(records[static_cast<std::size_t>(i) + 1].fields[3], QString::number(i));
    }
}

} // namespace
} // namespace vesk::testing_support
