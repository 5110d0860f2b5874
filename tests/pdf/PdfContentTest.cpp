// The PDF commands' refusals, names and failures, and the columns each kind of service has.
#include "CommandFixture.h"
#include "PdfFixtures.h"
#include "documents/PdfMetadata.h"
#include "documents/ReportCommands.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// One kind of service and the table expected for it. The calculation is given as a function, so it
// is built when its test runs and not while the static table is being set up.
struct ColumnsCase {
    const char* name;
    Calculation (*build)();
    QStringList head;
    size_t rows;
    QStringList total;
};

// The norm hours column is missing where a service has no norm hours, and a service without phases
// has 0 rows, its amount standing in the total row alone.
const ColumnsCase kColumns[] = {
    {"BuildingDesign",
     buildingDesign,
     {u"Faza usluge"_s, u"Udio"_s, u"Norma sati"_s, u"Iznos (kn)"_s},
     8,
     {}},
    {"ElectricalDesignHasNoNormHours",
     electricalDesign,
     {u"Faza usluge"_s, u"Udio"_s, u"Iznos (kn)"_s},
     5,
     {}},
    {"ConsultingArchitectsHasNoPhases",
     consultingArchitects,
     {u"Usluga"_s, u"Norma sati"_s, u"Iznos (kn)"_s},
     0,
     {}},
    {"ConsultingElectricalHasOnlyItsFee",
     consultingElectrical,
     {u"Usluga"_s, u"Iznos (kn)"_s},
     0,
     {}},
    {"SupervisionHasNoPhases",
     buildingSupervision,
     {u"Usluga"_s, u"Norma sati"_s, u"Iznos (kn)"_s},
     0,
     {}},
};

class PdfColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

// Holds the table to one width: the heads, the alignments, the total and each phase row have the
// same number of cells. For BuildingDesign that is 4 cells in 8 rows.
TEST_P(PdfColumnsTest, FollowTheTextReport) {
    const ColumnsCase& expected = GetParam();
    const Calculation c = expected.build();
    const PdfCalculation calculation = pdfCalculation(c.state, pdfLabels(c.state));
    EXPECT_EQ(calculation.phases.head, expected.head);
    EXPECT_EQ(calculation.phases.rows.size(), expected.rows);
    EXPECT_EQ(calculation.phases.align.size(), static_cast<size_t>(expected.head.size()));
    // Fatal on purpose: last() on the next line needs a list that is not empty.
    ASSERT_EQ(calculation.phases.total.size(), expected.head.size());
    EXPECT_EQ(calculation.phases.total.last(), c.state.chosenAmount.text());
    for (const QStringList& row : calculation.phases.rows) {
        EXPECT_EQ(row.size(), expected.head.size());
    }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Services, PdfColumnsTest, ::testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.name); });

class PdfCommandTest : public CommandTest {
protected:
    // Saves through the scripted dialog and returns the path written, or nothing when the save was
    // refused, cancelled or failed. The renderer is a parameter so that a test can pass in one
    // that fails.
    std::optional<QString> save(Calculation& c, PdfRenderer& renderer) {
        PdfOutput output{renderer, m_dialogs, {}};
        return saveReportPdf(m_context, c.state, m_documents, output);
    }

    PdfWriterRenderer m_renderer;
    AnsweringDialogs m_dialogs;
};

// Every figure of norm hours is grouped as the totals' are, where the window shows plain
// digits: "3.512 - 3.915" beside "3.712".
TEST(PdfNormHoursTest, AreGroupedAsTheOtherFigures) {
    Calculation c = buildingDesign();
    // Set in the finished state without computing again, so these figures need not agree with the
    // amounts beside them.
    c.state.nsMin = 3512;
    c.state.nsMax = 3915;
    c.state.phases[4].ns = ShownNumber::of(1204, NumberPattern::General);
    c.state.phases[5].ns = ShownNumber::of(0, NumberPattern::General);
    const PdfCalculation calculation = pdfCalculation(c.state, pdfLabels(c.state));
    const auto range =
        std::find_if(calculation.facts.begin(), calculation.facts.end(),
                     [](const PdfField& f) { return f.label == u"Okvir norma sati"; });
    // Stops the test when no fact has this label, since the iterator is dereferenced next.
    ASSERT_NE(range, calculation.facts.end());
    EXPECT_EQ(range->value, u"3.512 - 3.915"_s);
    // Column 2 is the norm hours, after the phase and its share. A phase with zero hours shows 0
    // and not an empty cell.
    EXPECT_EQ(calculation.phases.rows[4][2], u"1.204"_s);
    EXPECT_EQ(calculation.phases.rows[5][2], u"0"_s);
    EXPECT_EQ(calculation.phases.rows[0][2], c.state.phases[0].ns.text()); // below a thousand
}

// The refusal comes before the file dialog: the box is shown, no path is asked for, and the
// reports folder is not even created.
TEST_F(PdfCommandTest, WithoutAChosenAmountNothingIsAskedOrWritten) {
    Calculation c = buildingDesign();
    c.state.chosenAmount = ShownNumber::of(0, NumberPattern::General);
    c.state.chosenAmount = ShownNumber::of(0, NumberPattern::General);
    m_boxes.expectMessage(u" Nema norma sati"_s);
    EXPECT_EQ(save(c, m_renderer), std::nullopt);
    EXPECT_TRUE(m_dialogs.requests.isEmpty());
    EXPECT_FALSE(QFile::exists(reports()));
}

TEST_F(PdfCommandTest, TheDialogProposesTheTextReportsNameAndCancelWritesNothing) {
    Calculation c = buildingDesign();
    // No answer has been given to the dialog, which counts as a cancel.
    EXPECT_EQ(save(c, m_renderer), std::nullopt);
    ASSERT_EQ(m_dialogs.requests.size(), 1);
    EXPECT_EQ(m_dialogs.requests.front().fileName, u"kuća šimić, đakovo.pdf"_s);
    EXPECT_EQ(m_dialogs.requests.front().mode, FileDialogMode::Save);
    EXPECT_TRUE(QDir(reports()).isEmpty());

    // After "&Nova" stored a numbered report, the PDF takes the numbered name.
    ASSERT_TRUE(storeReport(m_context, c.state, m_documents));
    // The first store asked nothing. The second finds the earlier report and shows this box, which
    // has to be expected beforehand because the scripted boxes fail the test on one nobody
    // announced. Answer 1 takes a new file, hence the 2 in the PDF's name.
    m_boxes.expectMessage(u" Natpisati ili stvoriti novu datoteku"_s, 1);
    ASSERT_TRUE(storeReport(m_context, c.state, m_documents));
    EXPECT_EQ(QFileInfo(reportPdfPath(programFolder(), c.state, m_documents)).fileName(),
              u"kuća šimić, đakovo2.pdf"_s);
}

TEST_F(PdfCommandTest, ALongNameGivesTheStemOfItsTextReportWithinTheNameLimit) {
    Calculation c = buildingDesign();
    // The letter takes 2 bytes in UTF-8, so 126 of them make 252, and .pdf brings the name to 256,
    // one over the limit of 255. The name therefore has to be shortened, and its ending must
    // survive that.
    c.state.jobName = QString(126, u'č');
    const QString name = QFileInfo(reportPdfPath(programFolder(), c.state, m_documents)).fileName();
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.startsWith(u"čččč"_s));
    EXPECT_TRUE(name.endsWith(u".pdf"_s));
}

TEST_F(PdfCommandTest, AFailedDrawingKeepsTheEarlierFileAndSaysSo) {
    Calculation c = buildingDesign();
    ASSERT_TRUE(QDir().mkpath(reports()));
    m_dialogs.answer = reports() + u"/ponuda.pdf"_s;
    QFile earlier(m_dialogs.answer);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Known content, so that a file emptied or half written by the failed drawing would be
    // noticed.
    earlier.write("earlier");
    earlier.close();

    FailingRenderer failing;
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_EQ(save(c, failing), std::nullopt);
    EXPECT_EQ(fileBytes(m_dialogs.answer), QByteArray("earlier"));
    ASSERT_EQ(m_boxes.messages().size(), 1U);
    EXPECT_TRUE(m_boxes.messages().front().text.contains(u"PDF dokument nije moguće izraditi."_s));

    // The same calculation and path with a working renderer: the earlier failure blocks nothing,
    // and this time the old file is replaced.
    EXPECT_EQ(save(c, m_renderer), m_dialogs.answer);
    EXPECT_TRUE(fileBytes(m_dialogs.answer).startsWith("%PDF-"));
    // Checked first because back() must not be called on an empty vector.
    ASSERT_FALSE(m_boxes.notes().empty());
    EXPECT_EQ(m_boxes.notes().back(), u"PDF dokument je spremljen u "_s + m_dialogs.answer);
}

TEST(PdfMetadataTest, ATextStringIsUtf16WithItsMark) {
    // Big-endian UTF-16 written as a hexadecimal string: the mark FEFF, then 017D for Ž and 0061
    // for a.
    EXPECT_EQ(pdfTextString(u"Ža"_s), QByteArray("<FEFF017D0061>"));
    // Without a trailer there is no place to hang the document's information on, so the result is
    // empty instead of an altered file.
    EXPECT_EQ(withDocumentInfo("%PDF-1.4\nno trailer here\n", PdfDocument{}), std::nullopt);
}

} // namespace
} // namespace vesk
