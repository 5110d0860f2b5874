// The batch answers in the form its header has: separated by ",", ";" or a tab, and after ";"
// with the decimal comma of the spreadsheets that write it.
#include "cli/Csv.h"
#include "support/BatchBuffers.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(BatchSeparators, ASemicolonHeaderGetsSemicolonsAndDecimalCommas) {
    const BatchResult result = runBatchOn("\xef\xbb\xbf ; \n"
                                          "service;value;category;variant;vat;name\r\n"
                                          "Avisoko;1000000;III;middle;12,3;Kuća, Horvat\r\n"
                                          ";;\r\n"
                                          "Avisoko;1000000;III;middle;;\"a;b\"\r\n");
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(result.out),
              u"service;value;category;variant;vat;name;code;nsMin;nsMax;totalMin;totalMax;"
              u"chosenNs;chosenAmount;vat;grandTotal;error;title;message\n"
              u"Avisoko;1000000;III;middle;12,3;Kuća, Horvat;Avisoko;305;385;30500;38500;344;"
              u"34400;4231,2;38631,2;;;\n"
              u"Avisoko;1000000;III;middle;;\"a;b\";Avisoko;305;385;30500;38500;344;34400;8600;"
              u"43000;;;\n"_s);
}

// Every row of a mixed batch (refusals with line breaks in their messages, quoted names, a
// tax rate with a decimal comma, blank lines) as the comma form gives it, field for field.
class BatchSeparator : public ::testing::TestWithParam<char> {};

TEST_P(BatchSeparator, GivesEveryRowTheCommaFormsFields) {
    const char separator = GetParam();
    QFile file(QStringLiteral(VESK_CLI_DATA "/batch-mixed-input.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray commas = file.readAll();
    QByteArray separated;
    const cli::CsvStyle style{separator, '.'};
    for (const cli::CsvRecord& record : cli::readCsv(commas)) {
        if (record.problem == cli::CsvProblem::UnclosedQuote) {
            // Its last field's quote stays open.
            separated +=
                csvLine(record.fields.mid(0, record.fields.size() - 1), style).chopped(1).toUtf8() +
                separator + '"' + record.fields.last().toUtf8();
        } else {
            separated += csvLine(record.fields, style).toUtf8();
        }
    }
    const BatchResult expected = runBatchOn(commas);
    const BatchResult result = runBatchOn(separated);
    EXPECT_EQ(result.status, expected.status);
    EXPECT_EQ(result.err, expected.err);
    const std::vector<cli::CsvRecord> expectedRows = cli::readCsv(expected.out);
    const QStringList results{u"nsMin"_s,    u"nsMax"_s,        u"totalMin"_s, u"totalMax"_s,
                              u"chosenNs"_s, u"chosenAmount"_s, u"vat"_s,      u"grandTotal"_s};
    QByteArray bytes = result.out;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    cli::CsvReader reader(buffer);
    std::vector<cli::CsvRecord> rows;
    for (cli::CsvRecord record; reader.next(record, separator);) {
        rows.push_back(record);
    }
    ASSERT_EQ(rows.size(), expectedRows.size());
    const QStringList& header = expectedRows.front().fields;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList fields = expectedRows[i].fields;
        for (qsizetype f = 0; i > 0 && separator == ';' && f < fields.size(); ++f) {
            if (results.contains(header[f])) {
                fields[f].replace(u'.', u',');
            }
        }
        EXPECT_EQ(rows[i].fields, fields) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, BatchSeparator, ::testing::Values(';', '\t'));

} // namespace
} // namespace vesk::testing_support
