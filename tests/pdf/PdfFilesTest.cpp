// The PDF report of each kind of calculation, read back as a reader of the file gets it.
#include "PdfFixtures.h"
#include "PopplerTools.h"
#include "documents/CalculationReport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// One parameter of the report tests. GoogleTest puts name at the end of the test's name, so it has
// to be unique and made of letters, digits and underscores. build returns a calculation by value,
// so the two tests of one family do not work on the same object.
struct FamilyCase {
    const char* name;
    Calculation (*build)();
};

// The table holds functions, not calculations, so nothing is built until a test calls build(). A
// row added here is run through both TEST_P bodies below.
const FamilyCase kFamilies[] = {
    {"BuildingDesign", buildingDesign},
    {"UrbanPlanAtScale", urbanPlanAtScale},
    {"ConsultingArchitects", consultingArchitects},
    {"ConsultingElectrical", consultingElectrical},
    {"ElectricalSupervision", electricalSupervision},
    {"ElectricalDesign", electricalDesign},
    {"BuildingSupervision", buildingSupervision},
};

class PdfReportTest : public ::testing::TestWithParam<FamilyCase> {
protected:
    // Writes the report with a fixed stamp and gives back its path. The check is an EXPECT because
    // GoogleTest's ASSERT macros only compile in functions returning void; after a failed write
    // the path still comes back, and the poppler helpers then return empty texts.
    QString writeReport(Calculation& c, const OfficeDetails& office = {}) {
        QString path = m_folder.filePath(u"report.pdf"_s);
        const PdfDocument document = reportPdfDocument(c.state, office, kTestStamp);
        EXPECT_EQ(writePdfFile(document, m_renderer, path), std::nullopt);
        return path;
    }

    // GoogleTest makes a new fixture object for each test, so the fixed file name cannot clash
    // between families, and the folder goes when the test ends.
    QTemporaryDir m_folder;
    PdfWriterRenderer m_renderer;
};

TEST_P(PdfReportTest, HoldsEveryFigureOfTheTextReport) {
    Calculation c = GetParam().build();
    const QString path = writeReport(c);
    const QString text = pdfText(path);
    // pdfText is empty when pdftotext fails; stopping here avoids one failure for every figure of
    // the report.
    ASSERT_FALSE(text.isEmpty());
    const QStringList report = reportLines(c.state, kTestStamp);
    // The comparison runs one way: a figure of the text report has to be in the PDF, while a
    // figure that only the PDF has does not fail the test.
    for (const QString& figure : figuresOf(report.join(u'\n'))) {
        EXPECT_TRUE(holdsFigure(text, figure)) << figure.toStdString() << " missing in\n"
                                               << text.toStdString();
    }
    EXPECT_TRUE(text.contains(c.state.title));
}

TEST_P(PdfReportTest, IsOneA4PageWithMetadataAndEmbeddedFonts) {
    Calculation c = GetParam().build();
    const OfficeDetails office{u"Arhitektonski ured Žužić d.o.o."_s, {}, {}, {}, {}, {}};
    const QString path = writeReport(c, office);
    const QString info = pdfInfo(path);
    // These are plain substring checks, so the blanks that pdfinfo pads its keys with are part of
    // the expected text. A4 is 210 x 297 mm, at 72 points an inch 595.28 x 841.89, which is
    // expected here in whole points.
    EXPECT_TRUE(info.contains(u"Page size:       595 x 842 pts (A4)"_s)) << info.toStdString();
    // The line break closes the pattern, so that 10 or 12 pages do not pass for 1.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Title:           "_s + documentTitle(c.state)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(u"Author:          Arhitektonski ured Žužić d.o.o."_s));
    EXPECT_TRUE(info.contains(u"Subject:         Izračun cijene usluge: "_s + c.state.title));
    EXPECT_TRUE(info.contains(u"Creator:         Vesk 1.2.0"_s));

    const QStringList fonts = pdfFonts(path);
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(fonts.isEmpty());
    // The pattern is tied to the end of the row because the columns before it can hold blanks
    // themselves. A row ending in "yes yes no 12 0" gives embedded, subset and Unicode map, then
    // the object's number and generation; the first capture is the embedded column.
    static const QRegularExpression kEmbedded(
        u"\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"_s);
    for (const QString& font : fonts) {
        const QRegularExpressionMatch columns = kEmbedded.match(font);
        ASSERT_TRUE(columns.hasMatch()) << font.toStdString();
        EXPECT_EQ(columns.captured(1), u"yes"_s) << font.toStdString();
    }
    EXPECT_TRUE(pdfText(path).contains(u"Stranica 1 od 1"_s));
}

// The lambda turns the parameter into the test's suffix, as in
// Families/PdfReportTest.IsOneA4PageWithMetadataAndEmbeddedFonts/UrbanPlanAtScale.
INSTANTIATE_TEST_SUITE_P(Families, PdfReportTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

class PdfLayoutTest : public ::testing::Test {
protected:
    // A second call within one test writes to the same path, so whatever is wanted from the first
    // document has to be read before it.
    QString write(const PdfDocument& document) {
        QString path = m_folder.filePath(u"layout.pdf"_s);
        EXPECT_EQ(writePdfFile(document, m_renderer, path), std::nullopt);
        return path;
    }

    QTemporaryDir m_folder;
    PdfWriterRenderer m_renderer;
};

TEST_F(PdfLayoutTest, CroatianLettersAndMarkupInTheUsersTextsArriveAsWritten) {
    Calculation c = buildingDesign();
    // Were the name taken as rich text, the <b> tags would be gone from the extracted text and the
    // ampersand could be read as the start of an entity.
    c.state.jobName = u"Čađa & <b>Ćošić</b>, Šibenik-Žminj"_s;
    const OfficeDetails office{u"Ured đurđica"_s, u"Ilica 1, Zagreb"_s, u"12345678901"_s,
                               u"01 234 5678"_s,  u"ured@primjer.hr"_s, {}};
    const QString path = write(reportPdfDocument(c.state, office, kTestStamp));
    const QString text = pdfText(path);
    // The office's number is given as bare digits; the "OIB: " before it comes from the document.
    for (const QString& expected :
         {u"Čađa & <b>Ćošić</b>, Šibenik-Žminj"_s, u"Ured đurđica"_s, u"Ilica 1, Zagreb"_s,
          u"OIB: 12345678901"_s, u"01 234 5678"_s, u"ured@primjer.hr"_s,
          u"Broj norma sati se temeljem članka br. 14 mijenja za - 40 %"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " missing in\n"
                                             << text.toStdString();
    }
    EXPECT_TRUE(pdfInfo(path).contains(u"Title:           Čađa & <b>Ćošić</b>, Šibenik-Žminj"_s));
}

// A right-to-left override typed into one field turns that field around, never the lines
// after it; markup in a field is text.
TEST_F(PdfLayoutTest, AFieldsDirectionEndsWhereTheFieldEnds) {
    Calculation c = buildingDesign();
    // U+202E stays in force until it is closed or its paragraph ends. Left open, it would turn the
    // fields that follow it in the same paragraph, and 12345678901 would be drawn as 10987654321.
    c.state.jobName = u"Kuća \u202Eabc"_s;
    const OfficeDetails office{u"Ured \u202EAB"_s,   u"Ilica \u202E1, Zagreb"_s,
                               u"12345678901"_s,     u"01 234 5678 <i>x</i>"_s,
                               u"ured@primjer.hr"_s, {}};
    const QString text = pdfText(write(reportPdfDocument(c.state, office, kTestStamp)));
    // Only text outside the overrides is looked for: the fields after the two turned ones, and
    // "Ured", which stands before the override in its own field.
    for (const QString& expected : {u"OIB: 12345678901"_s, u"Tel.: 01 234 5678 <i>x</i>"_s,
                                    u"E-pošta: ured@primjer.hr"_s, u"Ured"_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " missing in\n"
                                             << text.toStdString();
    }
}

TEST_F(PdfLayoutTest, TheOfficesLogoIsDrawnAndAnUnreadableOneLeftOff) {
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString logoPath = m_folder.filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(logoPath));
    Calculation c = buildingDesign();
    OfficeDetails office{u"Ured"_s, {}, {}, {}, {}, logoPath};
    // The image count is taken here, before the second write below replaces layout.pdf.
    EXPECT_EQ(pdfImages(write(reportPdfDocument(c.state, office, kTestStamp))), 1);

    office.logoPath = m_folder.filePath(u"nije-slika.png"_s);
    // The file exists and has an image's suffix, so it can be opened and it is the decoding that
    // fails.
    QFile notAnImage(office.logoPath);
    ASSERT_TRUE(notAnImage.open(QIODevice::WriteOnly));
    notAnImage.write("not an image");
    notAnImage.close();
    const QString path = write(reportPdfDocument(c.state, office, kTestStamp));
    // Zero is a real count: had pdfimages not been able to read the file, the result would be -1.
    EXPECT_EQ(pdfImages(path), 0);
    EXPECT_TRUE(pdfText(path).contains(u"Ured"_s));
}

TEST_F(PdfLayoutTest, ALongPhaseTableRunsOverPagesWithItsHeadAndEveryPageNumbered) {
    // The table is filled by hand instead of through a calculation, which leaves the number of
    // rows free.
    PdfCalculation calculation;
    calculation.title = u"DUGA TABLICA"_s;
    calculation.phases.head = {u"Faza usluge"_s, u"Udio"_s, u"Norma sati"_s, u"Iznos (kn)"_s};
    calculation.phases.align = {PdfAlign::Left, PdfAlign::Right, PdfAlign::Right, PdfAlign::Right};
    constexpr int kRows = 90;
    for (int i = 1; i <= kRows; ++i) {
        // Row 13 reads "Faza br. 13", "1 %", "39", "13.000,03": the decimals are the last digit of
        // the row's number, padded to two places.
        calculation.phases.rows.push_back({u"Faza br. %1"_s.arg(i), u"1 %"_s,
                                           QString::number(i * 3),
                                           u"%1.000,%2"_s.arg(i).arg(i % 10, 2, 10, QChar(u'0'))});
    }
    // The total is handed over as finished text. Its hours are the sum of their column: 3 x (1 +
    // ... + 90) = 3 x 4095 = 12.285.
    calculation.phases.total = {u"Ukupno"_s, {}, u"12.285"_s, u"4.095.000,00"_s};
    PdfDocument document =
        pdfReport(calculation, u"Duga tablica"_s, PdfHead{{}, u"Posao"_s, kTestStamp});
    const QString path = write(document);

    const QRegularExpressionMatch pages =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(pdfInfo(path));
    ASSERT_TRUE(pages.hasMatch());
    const int pageCount = pages.captured(1).toInt();
    // Keeps the test meaningful if the layout gets denser: with all rows on one page the checks
    // for a repeated head would not run.
    ASSERT_GE(pageCount, 2);
    // Counts over all pages: a row left out or torn apart lowers the sum, and one printed on two
    // pages raises it.
    int rowsSeen = 0;
    for (int page = 1; page <= pageCount; ++page) {
        const QString text = pdfText(path, page);
        EXPECT_TRUE(text.contains(u"Stranica %1 od %2"_s.arg(page).arg(pageCount)))
            << text.toStdString();
        if (page > 1) {
            EXPECT_TRUE(text.contains(u"Faza usluge"_s)) << "no table head on page " << page;
        }
        for (int i = 1; i <= kRows; ++i) {
            // A row stays whole on one page: its name and its amount on one line.
            static const QString kRow = u"Faza br. %1\\s+1 ?%\\s+%2\\s+%1\\.000,"_s;
            // arg(i) fills both %1 places and the second arg fills %2, so row 7 looks for "Faza
            // br. 7", then 21, then "7.000,". The blanks required after the name keep row 7 from
            // matching row 70.
            if (text.contains(QRegularExpression(kRow.arg(i).arg(i * 3)))) {
                ++rowsSeen;
            }
        }
    }
    EXPECT_EQ(rowsSeen, kRows);
    EXPECT_TRUE(pdfText(path, pageCount).contains(u"4.095.000,00"_s));
}

} // namespace
} // namespace vesk
