// The CSV reader and writer of the batch: quoted fields, commas and line breaks inside quotes,
// LF, CR LF and CR, an open quote at the end, the line each record starts on, records over the
// length limit.
#include "cli/Csv.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vesk::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

// Checks the CSV code in both directions, from bytes to records and fields and from fields to
// lines. A table drives the plain reading cases through readCsv; the other tests use CsvReader and
// CsvLineWriter directly, for the length limit, the separators and the number format. The last
// test joins the two halves by reading back a line just written.
struct ReadCase {
    const char* name;
    QString text;
    std::vector<QStringList> records;
    // Needs one entry for each record, since the test reads both lists with the same index.
    std::vector<qint64> lines; // the line each record starts on
    qint64 openQuoteLine = 0;  // the last record's quote left open, when not 0
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's tests are registered as Cases/CsvRead, so the plain CsvRead tests below do not use
// this fixture.
class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, SplitsRecordsAndFields) {
    const ReadCase& c = GetParam();
    const std::vector<CsvRecord> records = readCsv(c.text.toUtf8());
    // ASSERT, because the loop indexes the expected records by the number of records read.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].fields, c.records[i]) << "record " << i;
        EXPECT_EQ(records[i].line, c.lines[i]) << "record " << i;
        // An open quote takes in everything up to the end of the text, so only the last record can
        // have one.
        const bool open = c.openQuoteLine != 0 && i + 1 == records.size();
        EXPECT_EQ(records[i].problem, open ? CsvProblem::UnclosedQuote : CsvProblem::None);
        if (open) {
            EXPECT_EQ(records[i].quoteLine, c.openQuoteLine);
        }
    }
}

// clang-format off
const ReadCase kReadCases[] = {
    {"lf", u"a,b\n1,2\n"_s, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}, {1, 2}},
    {"crlf without a last line end", u"a,b\r\n1,2"_s, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}, {1, 2}},
    {"cr alone", u"a\rb\r"_s, {{u"a"_s}, {u"b"_s}}, {1, 2}},
    {"empty fields", u",x,\n"_s, {{u""_s, u"x"_s, u""_s}}, {1}},
    {"quoted comma and quote", u"\"Kuća, \"\"Horvat\"\"\",2\n"_s, {{u"Kuća, \"Horvat\""_s, u"2"_s}}, {1}},
    {"line breaks inside quotes count", u"\"a\r\nb\",c\r\nd\n\"e\n\nf\"\ng\n"_s, {{u"a\r\nb"_s, u"c"_s}, {u"d"_s}, {u"e\n\nf"_s}, {u"g"_s}}, {1, 3, 4, 7}},
    {"byte-order mark", u"\uFEFFservice\nAvisoko\n"_s, {{u"service"_s}, {u"Avisoko"_s}}, {1, 2}},
    {"U+FEFF starting a later field", u"a\n\uFEFFb,\uFEFFc\n"_s, {{u"a"_s}, {u"\uFEFFb"_s, u"\uFEFFc"_s}}, {1, 2}},
    {"NUL inside a field", QString(u"a\0b,c\n"_s), {{QString(u"a\0b"_s), u"c"_s}}, {1}},
    {"blank line", u"a\n\nb\n"_s, {{u"a"_s}, {u""_s}, {u"b"_s}}, {1, 2, 3}},
    {"open quote at the end", u"a\n\"b,c\n"_s, {{u"a"_s}, {u"b,c\n"_s}}, {1, 2}, 2},
    {"open quote after closed ones", u"a\n\"x\"\n\"y\",\"b\n\nc\n"_s, {{u"a"_s}, {u"x"_s}, {u"y"_s, u"b\n\nc\n"_s}}, {1, 2, 3}, 3},
    {"nothing", QString(), {}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, CsvRead, ::testing::ValuesIn(kReadCases));

// A record over the limit is reported once with its line, its fields dropped, and the next
// record read as usual, also when the long one holds quoted line breaks.
TEST(CsvRead, ARecordOverTheLimitIsSkippedWithItsLine) {
    // The first field alone passes the limit of 256. The reader still has to follow the quotes
    // while it skips, or the two quoted line breaks would end the record early and z" would be
    // read as one of its own.
    const QByteArray tooLong =
        "\"" + QByteArray(300, 'x') + "\",\"" + QByteArray(300, 'y') + "\n\nz\"";
    const QByteArray text = "a,b\n" + tooLong + "\nc,d\n";
    QBuffer buffer;
    buffer.setData(text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CsvReader reader(buffer, 256);
    std::vector<CsvRecord> records;
    for (CsvRecord record; reader.next(record);) {
        records.push_back(record);
    }
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].problem, CsvProblem::TooLong);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_TRUE(records[1].fields.isEmpty());
    EXPECT_EQ(records[2].fields, (QStringList{u"c"_s, u"d"_s}));
    EXPECT_EQ(records[2].line, 5);
    // Skipped bytes count too, so the total reaches the size of the text.
    EXPECT_EQ(reader.bytesRead(), text.size());
}

TEST(CsvRead, ProblemsNameTheirLines) {
    CsvRecord open;
    open.line = 12;
    open.problem = CsvProblem::UnclosedQuote;
    // The quote can open on a later line than its record, so the message gives both.
    open.quoteLine = 14;
    EXPECT_EQ(csvProblemText(open), u"redak 12: navodnik otvoren u retku 14 nije zatvoren"_s);
    CsvRecord tooLong;
    tooLong.line = 3;
    tooLong.problem = CsvProblem::TooLong;
    EXPECT_EQ(csvProblemText(tooLong), u"redak 3: zapis je dulji od 1 MiB"_s);
}

TEST(CsvWrite, QuotesOnlyWhatMustBeQuoted) {
    // A null string is written as an empty field, which leaves the comma at the end.
    EXPECT_EQ(csvLine({u"Avisoko"_s, u"1000000"_s, QString()}), u"Avisoko,1000000,\n"_s);
    EXPECT_EQ(csvLine({u"a,b"_s, u"say \"da\""_s, u"x\ny"_s}),
              u"\"a,b\",\"say \"\"da\"\"\",\"x\ny\"\n"_s);
    EXPECT_EQ(csvLine({u"Kuća \"Horvat\""_s, u"Kuća"_s}), u"\"Kuća \"\"Horvat\"\"\",Kuća\n"_s);
}

TEST(CsvWrite, WritesNumbersAndEmptyFieldsOntoALine) {
    // The x shows that the writer appends to the text and does not clear it.
    QByteArray text = "x";
    CsvLineWriter writer(text);
    writer.field(u"a");
    writer.emptyFields(2);
    writer.number(7066.75);
    writer.endLine();
    writer.emptyFields(1);
    // Negative zero is written without its sign. The comma before it comes from the empty field,
    // as a new line starts without a separator.
    writer.number(-0.0);
    writer.endLine();
    EXPECT_EQ(text, "xa,,,7066.75\n,0\n");
}

TEST(CsvRead, SplitsAtTheSeparatorGiven) {
    const QByteArray text = "a;\"b;c\",d\te\r\n";
    RawCsvRecord raw;
    // The record is found through raw.begin, whatever the buffer held before the call.
    QByteArray bytes = "left before";
    QBuffer buffer;
    buffer.setData(text);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CsvReader reader(buffer);
    ASSERT_TRUE(reader.next(raw, bytes));
    // The size leaves out the line end.
    EXPECT_EQ(bytes.mid(raw.begin, raw.size), "a;\"b;c\",d\te");
    EXPECT_EQ(csvFields(bytes, raw, ';'), (QStringList{u"a"_s, u"b;c,d\te"_s}));
    // Quotes work in the middle of a field as well: they are dropped and the text around them is
    // joined, so a;"b;c",d becomes a;b;c,d.
    EXPECT_EQ(csvFields(bytes, raw, '\t'), (QStringList{u"a;b;c,d"_s, u"e"_s}));
    EXPECT_EQ(csvFields(bytes, raw, ','), (QStringList{u"a;b;c"_s, u"d\te"_s}));
}

TEST(CsvRead, TheFirstSeparatorOutsideQuotes) {
    EXPECT_EQ(firstCsvSeparator("service;value,x"), ';');
    // The comma stands inside quotes and is passed over, so the tab comes first.
    EXPECT_EQ(firstCsvSeparator("\"a,b\"\tvalue;x"), '\t');
    EXPECT_EQ(firstCsvSeparator(" , "), ',');
    EXPECT_EQ(firstCsvSeparator("service"), std::nullopt);
}

TEST(CsvWrite, ASemicolonLineQuotesSemicolonsAndWritesDecimalCommas) {
    QByteArray text;
    CsvLineWriter writer(text, csvStyleOf(';'));
    // With a semicolon as separator a comma is plain text and needs no quotes, which also lets
    // numbers take a decimal comma.
    writer.field(u"Kuća, Horvat");
    writer.field(u"a;b");
    writer.number(4231.2);
    writer.number(-0.5);
    writer.emptyFields(2);
    writer.endLine();
    EXPECT_EQ(QString::fromUtf8(text), u"Kuća, Horvat;\"a;b\";4231,2;-0,5;;\n"_s);
    EXPECT_EQ(csvLine({u"a\tb"_s, u"1,5"_s}, csvStyleOf('\t')), u"\"a\tb\"\t1,5\n"_s);
}

TEST(CsvWrite, ReadsBackWhatItWrote) {
    // The second field is two quote characters, written as six: each one doubled, plus the
    // enclosing pair.
    const QStringList fields{u"Kuća, Horvat"_s, u"\"\""_s, u"a\r\nb"_s, u""_s, u"plain"_s};
    const std::vector<CsvRecord> records = readCsv(csvLine(fields).toUtf8());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);
}

} // namespace
} // namespace vesk::cli
