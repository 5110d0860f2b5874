// The batch read as a stream: an over-long record is a row error and the rows after it are
// priced; blank lines before the header are skipped.
#include "cli/Csv.h"
#include "support/BatchBuffers.h"

#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(BatchStream, AnOverLongLineIsARowErrorAndTheRunGoesOn) {
    const QByteArray input = "service,value,name\n"
                             "KonzE,1000000,\n"
                             "KonzE,1000000," +
                             QByteArray(cli::kMaxCsvRecordBytes + 10, 'x') +
                             "\n"
                             "KonzE,1000000,\n";
    const BatchResult result = runBatchOn(input);
    EXPECT_EQ(result.status, 2) << result.err.toStdString();
    const std::vector<cli::CsvRecord> rows = cli::readCsv(result.out);
    ASSERT_EQ(rows.size(), 4u);
    const qsizetype message = rows[0].fields.indexOf(u"message"_s);
    const qsizetype grandTotal = rows[0].fields.indexOf(u"grandTotal"_s);
    EXPECT_EQ(rows[1].fields[grandTotal], u"6250"_s);
    EXPECT_EQ(rows[2].fields[message], u"redak 3: zapis je dulji od 1 MiB"_s);
    EXPECT_EQ(rows[3].fields[grandTotal], u"6250"_s);
}

// Before the header, and more of them than a block of input holds between two rows.
TEST(BatchStream, BlankLinesAreSkipped) {
    const BatchResult result = runBatchOn("\n\r\n , \nservice,value\nKonzA,500000\n" +
                                          QByteArray(9'000'000, '\n') + "KonzE,1000000\n");
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    const std::vector<cli::CsvRecord> rows = cli::readCsv(result.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields.mid(0, 3), (QStringList{u"service"_s, u"value"_s, u"code"_s}));
    EXPECT_EQ(rows[1].fields[2], u"KonzA"_s);
    EXPECT_EQ(rows[2].fields[2], u"KonzE"_s);
}

TEST(BatchStream, AHeaderOverTheLimitEndsTheRun) {
    const BatchResult result = runBatchOn(QByteArray(cli::kMaxCsvRecordBytes + 1, 's'));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.startsWith("vesk-calc: redak 1: zapis je dulji od 1 MiB\n"))
        << result.err.toStdString();
}
} // namespace
} // namespace vesk::testing_support
