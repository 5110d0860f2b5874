// A whole job in euro, where amounts have cents: in every document each total is the sum of
// the lines above it, and the tax and the sum with tax follow from that total.
#include "CommandFixture.h"
#include "PdfFixtures.h"
#include "PopplerTools.h"
#include "documents/OfferCommands.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// The last amount with cents on a line ("12.314,56"), in cents; -1 when there is none.
long long lastAmount(const QString& line) {
    static const QRegularExpression amount(u"(\\d{1,3}(?:\\.\\d{3})*),(\\d{2})(?!.*\\d,\\d)"_s);
    const QRegularExpressionMatch match = amount.match(line);
    if (!match.hasMatch()) {
        return -1;
    }
    return QString(match.captured(1)).remove(u'.').toLongLong() * 100 +
           match.captured(2).toLongLong();
}

// A document's text file (code page 1250, CR LF) as text.
QString textFile(const QString& path) {
    QStringDecoder decode("windows-1250");
    return QString(decode(fileBytes(path))).remove(u'\r');
}

long long taxInCents(long long net) {
    return std::llround(static_cast<double>(net) * 0.25); // the tax of these jobs: 25 %
}

bool isSumWithTax(const QString& line) {
    return line.startsWith(u"U K U P N O"_s) || line.startsWith(u"S V E U K U P N O"_s) ||
           line.startsWith(u"Ukupno s"_s) || line.startsWith(u"Sveukupno"_s);
}

// Checks every calculation of a document's text: the phase lines ("1. Provjera …") add up to
// the "Ukupno" line, then the tax line and the line with tax. Returns the calculations' sums.
std::vector<long long> checkCalculations(const QString& text) {
    static const QRegularExpression phaseLine(u"^\\s*\\d\\. \\S"_s);
    std::vector<long long> totals;
    long long lines = 0;
    std::optional<long long> total;
    std::optional<long long> tax;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (phaseLine.match(line).hasMatch() && lastAmount(line) >= 0) {
            lines += lastAmount(line);
        } else if (trimmed.startsWith(u"Ukupno"_s) && !trimmed.startsWith(u"Ukupno s"_s)) {
            total = lastAmount(line);
            if (lines != 0) {
                EXPECT_EQ(*total, lines) << line.toStdString();
            }
            totals.push_back(*total);
            lines = 0;
        } else if (total && trimmed.startsWith(u"PDV"_s)) {
            tax = lastAmount(line);
            EXPECT_EQ(*tax, taxInCents(*total)) << line.toStdString();
        } else if (total && tax && isSumWithTax(trimmed)) {
            EXPECT_EQ(lastAmount(line), *total + *tax) << line.toStdString();
            total.reset();
            tax.reset();
        } else if (trimmed.startsWith(u"U K U P N O"_s)) { // an offer's sum of its calculations
            total = lastAmount(line);
            totals.push_back(*total);
        }
    }
    return totals;
}

TEST(EuroDocumentsTest, TheReportAndItsPdfAddUpLineByLine) {
    QTemporaryDir folder;
    const QString report = folder.filePath(u"r.txt"_s);
    const QString pdf = folder.filePath(u"r.pdf"_s);
    QProcess calc;
    calc.start(QStringLiteral(VESK_CALC_PATH),
               {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s,
                u"2000000"_s, u"--category"_s, u"IV"_s, u"--variant"_s, u"middle"_s, u"--report"_s,
                report, u"--pdf"_s, pdf});
    ASSERT_TRUE(calc.waitForFinished(60000));
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();

    EXPECT_EQ(checkCalculations(textFile(report)), std::vector<long long>{4925824});
    EXPECT_EQ(checkCalculations(pdfText(pdf)), std::vector<long long>{4925824});
}

class EuroOffer : public CommandTest {
protected:
    PdfWriterRenderer m_renderer;
    AnsweringDialogs m_dialogs;
    OfficeDetails m_office{u"Ured Šimić"_s, {}, {}, {}, {}, {}};
};

TEST_F(EuroOffer, AddsUpLineByLineInItsTextAndItsPdf) {
    const Calculation design = euroBuildingDesign();
    const Calculation consulting = euroConsultingArchitects();
    for (Calculation c : {design, consulting}) {
        ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
    }
    m_boxes.expectMessage(u" Pregled upravo gotove ponude"_s, 1);
    ASSERT_TRUE(closeOffer(m_context, consulting.state, m_documents));
    const QString file = offers() + u"/ponuda br 1"_s;

    // The design's phases, the consulting's 235 norm hours at 45,50 €, then the offer's sum.
    const std::vector<long long> sums{4925824, 1069250, 4925824 + 1069250};
    EXPECT_EQ(checkCalculations(textFile(file + u".txt"_s)), sums);

    m_dialogs.answer = file + u".pdf"_s;
    PdfOutput output{m_renderer, m_dialogs, m_office};
    ASSERT_TRUE(saveOfferPdf(m_context, consulting.state, m_documents, output));
    // The PDF's summary lists each calculation's amount before its own sum.
    EXPECT_EQ(checkCalculations(pdfText(file + u".pdf"_s)), sums);
}

} // namespace
} // namespace vesk
