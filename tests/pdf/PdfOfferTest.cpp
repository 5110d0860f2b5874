// An offer of three calculations as a PDF, beside its text file.
#include "CommandFixture.h"
#include "PdfFixtures.h"
#include "PopplerTools.h"
#include "documents/OfferCommands.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

const QString kViewQuestion = u" Pregled upravo gotove ponude"_s;

// Reads the text offer as windows-1250, so that it can be compared with the PDF's text, which
// arrives as UTF-8. QStringDecoder is invalid for an encoding name it does not know, so the Qt in
// use has to support this one.
QString decodedFile(const QString& path) {
    QStringDecoder decode("windows-1250");
    return decode(fileBytes(path));
}

class PdfOfferTest : public CommandTest {
protected:
    // Adds three calculations to the offer that is open, or to a new one when none is, and keeps
    // the last in m_last, whose state the tests pass on when closing or saving. A failed ASSERT in
    // here leaves only this helper; the calling test goes on.
    void addThreeCalculations() {
        for (Calculation (*build)() : {buildingDesign, consultingArchitects, electricalDesign}) {
            Calculation c = build();
            ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
            m_last = c;
        }
    }
    // Passes the PDF output directly to the save and leaves m_context.pdf alone, so closing an
    // offer is not affected by it.
    std::optional<QString> savePdf() {
        PdfOutput output{m_renderer, m_dialogs, m_office};
        return saveOfferPdf(m_context, m_last.state, m_documents, output);
    }

    Calculation m_last;
    PdfWriterRenderer m_renderer;
    AnsweringDialogs m_dialogs;
    OfficeDetails m_office{u"Projektni biro Škorić"_s, {}, {}, {}, {}, {}};
};

TEST_F(PdfOfferTest, AClosedOfferHoldsEveryFigureOfItsTextFile) {
    addThreeCalculations();
    // The answer is queued first because the question comes up inside closeOffer.
    m_boxes.expectMessage(kViewQuestion, 1);
    ASSERT_TRUE(closeOffer(m_context, m_last.state, m_documents));

    const QString proposed = offers() + u"/ponuda br 1.pdf"_s;
    m_dialogs.answer = offers() + u"/ponuda br 1"_s; // typed without the suffix
    EXPECT_EQ(savePdf(), proposed);
    ASSERT_EQ(m_dialogs.requests.size(), 1);
    // Compared as QDir, so that two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(m_dialogs.requests.front().folder), QDir(offers()));
    EXPECT_EQ(m_dialogs.requests.front().fileName, u"ponuda br 1.pdf"_s);

    const QString text = pdfText(proposed);
    for (const QString& figure : figuresOf(decodedFile(offers() + u"/ponuda br 1.txt"_s))) {
        EXPECT_TRUE(holdsFigure(text, figure)) << figure.toStdString() << " missing in\n"
                                               << text.toStdString();
    }
    for (const QString& expected :
         {u"Ponuda br. 1"_s, u"Kuća Šimić, Đakovo"_s, u"Sažetak ponude"_s, u"Sveukupno"_s,
          u"1. ARHITEKTONSKI PROJEKT ZGRADE"_s, u"3. "_s}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    const QString info = pdfInfo(proposed);
    EXPECT_TRUE(info.contains(u"Title:           Ponuda br. 1"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Author:          Projektni biro Škorić"_s));
    EXPECT_TRUE(info.contains(u"Subject:         Ponuda: Kuća Šimić, Đakovo"_s));
    EXPECT_TRUE(info.contains(u"Page size:       595 x 842 pts (A4)"_s));
}

TEST_F(PdfOfferTest, TheQuestionAfterClosingOffersThePdfOnlyWhereOneCanBeSaved) {
    // m_context.pdf is not set in this first half, so the question has only its two buttons.
    addThreeCalculations();
    m_boxes.expectMessage(kViewQuestion, 1);
    ASSERT_TRUE(closeOffer(m_context, m_last.state, m_documents));
    EXPECT_EQ(m_boxes.messages().back().buttons, BoxButtons::YesNo);
    EXPECT_EQ(m_boxes.messages().back().captions, (QStringList{u"Da"_s, u"Ne"_s}));

    // The first offer is closed by now, so these calculations go into a second one, which is why
    // the names below carry the number 2.
    addThreeCalculations();
    PdfOutput output{m_renderer, m_dialogs, m_office};
    // The context keeps a pointer to a local object; output has to live until closeOffer has
    // returned.
    m_context.pdf = &output;
    m_dialogs.answer = offers() + u"/ponuda br 2.pdf"_s;
    // Answers count from 0: 2 picks the third button, the one that saves a PDF, and the dialog's
    // request below follows from it.
    m_boxes.expectMessage(kViewQuestion, 2);
    ASSERT_TRUE(closeOffer(m_context, m_last.state, m_documents));
    EXPECT_EQ(m_boxes.messages().back().buttons, BoxButtons::YesNoOther);
    EXPECT_EQ(m_boxes.messages().back().captions.last(), u"Spremi kao &PDF"_s);
    ASSERT_EQ(m_dialogs.requests.size(), 1);
    EXPECT_EQ(m_dialogs.requests.front().fileName, u"ponuda br 2.pdf"_s);
    const QString text = pdfText(m_dialogs.answer);
    EXPECT_TRUE(text.contains(u"Ponuda br. 2"_s)) << text.toStdString();
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

TEST_F(PdfOfferTest, TheSummaryTotalsAsTheTextOfferDoes) {
    addThreeCalculations();
    m_boxes.expectMessage(kViewQuestion, 1);
    ASSERT_TRUE(closeOffer(m_context, m_last.state, m_documents));
    // The document is built straight from the offer's record and inspected as data, with no file
    // drawn.
    const PdfDocument document =
        pdfOffer(m_documents.offerRecord, m_documents.offerRecord.vatRate,
                 m_documents.offerRecord.currency, PdfHead{{}, {}, kTestStamp});
    // The summary is optional, and the lines below dereference it.
    ASSERT_TRUE(document.summary);
    ASSERT_EQ(document.summary->rows.size(), 3U);
    const QString text = decodedFile(offers() + u"/ponuda br 1.txt"_s);
    EXPECT_TRUE(text.contains(document.summary->total.last())) << text.toStdString();
    for (const PdfField& line : document.summaryTax) {
        // The last three characters are left out of the comparison, so a difference there goes
        // unnoticed. chopped needs a value at least that long.
        EXPECT_TRUE(text.contains(line.value.chopped(3))) << line.value.toStdString();
    }
}

// A calculation that would run onto the next page starts there: no page begins with the
// table or the tax lines of a calculation headed on the page before; every range of norm
// hours is grouped as the figures beside it are.
TEST_F(PdfOfferTest, EachCalculationKeepsItsTotalsWithItsTable) {
    // Nine calculations in one open offer, enough to fill more than two pages, which is asserted
    // below.
    for (int round = 0; round < 3; ++round) {
        addThreeCalculations();
    }
    m_dialogs.answer = offers() + u"/duga.pdf"_s;
    ASSERT_TRUE(savePdf());
    const QRegularExpression pages(u"Pages:\\s+(\\d+)"_s);
    // If pdfinfo fails, the capture is empty and toInt gives 0, so the assertion that follows
    // catches that case too.
    const int pageCount = pages.match(pdfInfo(m_dialogs.answer)).captured(1).toInt();
    ASSERT_GT(pageCount, 2);
    // With the multiline option ^ matches at the start of every line. A heading is a number, a dot
    // and a capital letter, Croatian ones included, or the title of the summary.
    const QRegularExpression heading(u"^\\s*(\\d+\\. [A-ZČĆŠĐŽ]|Sažetak ponude)"_s,
                                     QRegularExpression::MultilineOption);
    // Page 1 is skipped, as nothing can run over onto it.
    for (int page = 2; page <= pageCount; ++page) {
        const QString text = pdfText(m_dialogs.answer, page);
        const qsizetype first = text.indexOf(heading);
        ASSERT_GE(first, 0) << "page " << page << ":\n" << text.toStdString();
        // Everything before the page's first heading has to be blank; a table row or tax line
        // carried over from the page before would show up there.
        EXPECT_TRUE(text.first(first).trimmed().isEmpty()) << "page " << page << " starts with:\n"
                                                           << text.first(first).toStdString();
    }
    const QString text = pdfText(m_dialogs.answer);
    const QRegularExpression range(u"Okvir norma sati:?\\s+(\\S+) - (\\S+)"_s);
    int ranges = 0;
    for (const QRegularExpressionMatch& match : range.globalMatch(text)) {
        ++ranges;
        for (const QString& bound : {match.captured(1), match.captured(2)}) {
            // A bound of up to three characters, such as 850, needs no dot; 1.250 passes and 1250
            // fails.
            EXPECT_TRUE(bound.size() < 4 || bound.contains(u'.')) << bound.toStdString();
        }
    }
    // Without this the test would pass when the pattern matches nothing at all.
    EXPECT_GT(ranges, 0);
}

TEST_F(PdfOfferTest, AnOpenOfferCanBeSavedAndNoOfferIsRefused) {
    m_boxes.expectMessage(u" Ponuda u PDF obliku"_s);
    // With no offer the save is refused by a message before the file dialog is reached, hence the
    // empty list of requests.
    EXPECT_EQ(savePdf(), std::nullopt);
    EXPECT_TRUE(m_dialogs.requests.isEmpty());

    addThreeCalculations();
    m_dialogs.answer = offers() + u"/otvorena.pdf"_s;
    ASSERT_TRUE(savePdf());
    EXPECT_TRUE(pdfText(m_dialogs.answer).contains(u"3. "_s));
    // The message queued at the top was really shown, so the refusal was not a silent one.
    EXPECT_TRUE(m_boxes.allAnswered());
}

} // namespace
} // namespace vesk
