// The CSV reader and writer of the batch: quoted fields, commas and line breaks inside quotes,
// LF and CR LF, an open quote at the end.
#include "cli/Csv.h"

#include <gtest/gtest.h>

namespace vesk::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

struct ReadCase {
    const char* name;
    QString text;
    std::vector<QStringList> records;
    bool lastMalformed = false;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, SplitsRecordsAndFields) {
    const ReadCase& c = GetParam();
    const std::vector<CsvRecord> records = readCsv(c.text);
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].fields, c.records[i]) << "record " << i;
        EXPECT_EQ(records[i].malformed, c.lastMalformed && i + 1 == records.size());
    }
}

// clang-format off
const ReadCase kReadCases[] = {
    {"lf", u"a,b\n1,2\n"_s, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}},
    {"crlf without a last line end", u"a,b\r\n1,2"_s, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}},
    {"empty fields", u",x,\n"_s, {{u""_s, u"x"_s, u""_s}}},
    {"quoted comma and quote", u"\"Kuća, \"\"Horvat\"\"\",2\n"_s, {{u"Kuća, \"Horvat\""_s, u"2"_s}}},
    {"line breaks inside quotes", u"\"a\r\nb\",c\r\nd\n"_s, {{u"a\r\nb"_s, u"c"_s}, {u"d"_s}}},
    {"byte-order mark", u"\uFEFFservice\nAvisoko\n"_s, {{u"service"_s}, {u"Avisoko"_s}}},
    {"blank line", u"a\n\nb\n"_s, {{u"a"_s}, {u""_s}, {u"b"_s}}},
    {"open quote at the end", u"a\n\"b,c\n"_s, {{u"a"_s}, {u"b,c\n"_s}}, true},
    {"nothing", QString(), {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, CsvRead, ::testing::ValuesIn(kReadCases));

TEST(CsvWrite, QuotesOnlyWhatMustBeQuoted) {
    EXPECT_EQ(csvLine({u"Avisoko"_s, u"1000000"_s, QString()}), u"Avisoko,1000000,\n"_s);
    EXPECT_EQ(csvLine({u"a,b"_s, u"say \"da\""_s, u"x\ny"_s}),
              u"\"a,b\",\"say \"\"da\"\"\",\"x\ny\"\n"_s);
}

TEST(CsvWrite, ReadsBackWhatItWrote) {
    const QStringList fields{u"Kuća, Horvat"_s, u"\"\""_s, u"a\r\nb"_s, u""_s, u"plain"_s};
    const std::vector<CsvRecord> records = readCsv(csvLine(fields));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);
}

} // namespace
} // namespace vesk::cli
