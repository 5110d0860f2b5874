/*
 * Prices one building design in a calculation session, prints it through the Qt sink into a PDF in
 * a temporary folder, and compares the text read back with what the program set out to print. The
 * expected lines come from the calculation print or the stored offer file; positions are checked
 * in points against font metrics of the same printer. The fixture joins session, printer, sink,
 * scripted dialogs and document context, so a test only prices, scripts the answers and calls the
 * document printer. Pricing and scripted answers have to come before the print call that uses
 * them.
 */
#include "FakeDesktops.h"
#include "FixedClock.h"
#include "PdfText.h"
#include "PrintFakes.h"
#include "QtPrinters.h"
#include "ScriptedBoxes.h"
#include "documents/CalculationReport.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentState.h"
#include "documents/OfferCommands.h"
#include "documents/OfferFile.h"
#include "documents/print/CalculationPrint.h"
#include "documents/print/DocumentPrinter.h"
#include "engine/PhaseBreakdown.h"
#include "gui/print/QtPrintSink.h"
#include "model/DesignGeometry.h"
#include "session/CalcSession.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's printer writing PDF files, read back with pdftotext: the direct print of a
// priced building design and the print of a stored offer picked in the open dialog.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// Lets a comparison see the words and not how many blanks pdftotext put between the columns: "Ns
// 400" and "Ns 400" both become "Ns400".
QString withoutBlanks(QString text) {
    static const QRegularExpression kBlanks(u"\\s+"_s);
    return text.remove(kBlanks);
}

// Kept lines stay whole, leading blanks included, because the callers go on to measure columns and
// indents in them.
QStringList nonEmpty(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            result.append(line);
        }
    }
    return result;
}

// The column where the line's last word ends, counted from 1.
qsizetype endColumn(const QString& line) {
    // Only trailing blanks are cut, so an indent counts: "  ab  " ends at column 4. A line of
    // blanks gives 0.
    return line.trimmed().isEmpty() ? 0
                                    : QString(line).remove(QRegularExpression(u"\\s+$"_s)).size();
}

// The order of the members matters: the PDF's path is made from the folder, and the sink, context
// and document printer are built from members declared above them. Moving one of these up would
// use an object that is not constructed yet.
class PdfPrint : public ::testing::Test {
protected:
    PdfPrint() {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_pdf);
    }

    // In points, as pdftotext measures.
    double averageCharWidth(QFont font, int points) {
        // Metrics taken against the printer come in its dots, so 72 / resolution turns them into
        // points: at 1200 dots per inch, 100 dots are 6 points.
        font.setPointSize(points);
        return QFontMetricsF(font, &m_printer).averageCharWidth() * 72.0 / m_printer.resolution();
    }
    // 25 mm are 25 / 25.4 * 72 = 70.87 points, added to the left edge of the printable area and
    // not of the paper.
    double marginLeft() { return m_printer.pageRect(QPrinter::Point).left() + 25.0 / 25.4 * 72.0; }

    // "Projekti zgrada" at 1.500.000 kn, category II, the middle amount, under a typed name.
    void priceBuildingDesign() {
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(m_session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada"));
        m_session.input().editInput(u"1500000"_s);
        m_session.options().categoryClicked(Category::II);
        m_session.priceStrip().chooseVariant(PriceVariant::Middle);
        m_session.render();
        m_session.nameBox().edited(u"Kuća Šimić, Đakovo"_s);
    }

    QTemporaryDir m_folder;
    const QString m_pdf = m_folder.filePath(u"ispis.pdf"_s);
    ScriptedBoxes m_boxes;
    DesignGeometry m_geometry;
    CalcSession m_session{m_boxes, m_geometry};
    QPrinter m_printer{QPrinter::HighResolution};
    QtPrintSink m_sink{m_printer};
    ScriptedPrinter m_chooser;
    ScriptedDialogs m_dialogs;
    FakeCapture m_capture;
    FixedClock m_clock;
    NoDesktop m_desktop;
    DocumentContext m_context{m_session.boxes(), m_desktop, m_clock, m_folder.path(), u"1.2.0"_s};
    DocumentPrinter m_print{m_context, m_session.state(),
                            PrintDevices{m_chooser, m_sink, m_dialogs, m_capture}};
};

TEST_F(PdfPrint, TheDirectPrintOfABuildingDesignHasItsLinesAndColumns) {
    priceBuildingDesign();
    m_print.printCalculation();
    ASSERT_TRUE(QFileInfo::exists(m_pdf));
    EXPECT_EQ(pdfPageCount(m_pdf), 1);

    QStringList expected;
    // Built from the session state and clock that the printer was given, so both sides carry the
    // same date. Lines without runs are left out, as blank lines are on the printed side;
    // otherwise the two lists would not pair up by index.
    for (const PrintLine& line : calculationPrint(m_session.state(), m_clock.today())) {
        if (!line.runs.isEmpty()) {
            expected.append(withoutBlanks(lineText(line)));
        }
    }
    const QStringList printed = nonEmpty(pdfLines(m_pdf));
    QStringList printedWords;
    for (const QString& line : printed) {
        printedWords.append(withoutBlanks(line));
    }
    EXPECT_EQ(printedWords, expected);
    // The row numbers used below are positions among these 21 lines, counted from 0 with blank
    // lines left out; a line added to the print shifts them.
    ASSERT_EQ(expected.size(), 21);

    // The amounts end together, in the phase rows, the total, the tax and the total with tax;
    // so do the norm hours of the phase rows and the total.
    const qsizetype amountEnd = endColumn(printed[7]);
    for (const int row : {7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}) {
        EXPECT_NEAR(endColumn(printed[row]), amountEnd, 1) << printed[row].toStdString();
    }
    // Captures the whole number standing before the closing amount: in "400   40.000,00" that is
    // 400, and capturedEnd(1) is the place just after its last digit. Without a match it is -1,
    // which the check on nsEnd catches for the reference row.
    static const QRegularExpression kNormHours(u"(\\d+) +[\\d.]+,00$"_s);
    const qsizetype nsEnd = kNormHours.match(printed[7]).capturedEnd(1);
    EXPECT_GT(nsEnd, 0);
    for (const int row : {8, 13, 14, 16}) {
        EXPECT_NEAR(kNormHours.match(printed[row]).capturedEnd(1), nsEnd, 1)
            << printed[row].toStdString();
    }

    // Columns are the average character width of the printer's face at 10 points, counted
    // from 25 mm inside the printable area: the head's words start at columns 3, 27, 35, 52.
    const QList<PdfWord> words = pdfWords(m_pdf);
    const PdfWord start = findWord(words, u"ARHITEKTONSKI"_s);
    const double column = averageCharWidth(QApplication::font(), kPrintPoints);
    EXPECT_NEAR(start.xMin, marginLeft(), 1.0);
    // Distances are taken from the first column, so column 3 lies 2 widths to the right, and 27,
    // 35 and 52 lie 26, 34 and 51 widths away.
    EXPECT_NEAR(findWord(words, u"Naziv"_s).xMin - start.xMin, 2 * column, 0.5);
    EXPECT_NEAR(findWord(words, u"udio"_s).xMin - start.xMin, 26 * column, 0.5);
    EXPECT_NEAR(findWord(words, u"br."_s).xMin - start.xMin, 34 * column, 0.5);
    EXPECT_NEAR(findWord(words, u"Iznos"_s).xMin - start.xMin, 51 * column, 0.5);
    const PdfWord price = findWord(words, u"Cijena"_s);
    const PdfWord footnote = findWord(words, u"proračunske"_s);
    // The height of a word's box grows with the size of its face, so 0.8 stands for a footnote at
    // 8 points beside text at 10.
    EXPECT_NEAR((footnote.yMax - footnote.yMin) / (price.yMax - price.yMin), 0.8, 0.05);
}

TEST_F(PdfPrint, AStoredOfferPrintsLineByLineInAMonospaceFace) {
    priceBuildingDesign();
    DocumentState documents;
    const auto offer = createOffer(m_context, m_session.state(), documents);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(createOffer(m_context, m_session.state(), documents));
    // The dialog answers with the first offer's path although another was created after it; the
    // comparison below reads that same file.
    m_dialogs.answer = *offer;
    m_print.printStoredFile();
    ASSERT_TRUE(QFileInfo::exists(m_pdf));

    QFile file(*offer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringDecoder decoder("windows-1250");
    QStringList stored;
    // Each windows-1250 character is one byte, so decoding line by line cannot split a letter.
    // Trailing blanks go because the lines read from the PDF have none either.
    for (const QByteArray& line : fileLines(file.readAll())) {
        stored.append(QString(decoder.decode(line)).remove(QRegularExpression(u"\\s+$"_s)));
    }
    ASSERT_GT(stored.size(), 180) << "the cover page and two pages of 61 lines";

    // Page by page the printed lines are the stored ones, in their columns.
    const QList<QStringList> pages = pdfPages(m_pdf);
    EXPECT_EQ(pdfPageCount(m_pdf), pages.size());
    EXPECT_GE(pages.size(), 3);
    const QStringList storedText = nonEmpty(stored);
    qsizetype next = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QStringList printed = nonEmpty(pages[page]);
        EXPECT_EQ(withoutCommonIndent(printed),
                  withoutCommonIndent(storedText.mid(next, printed.size())))
            << "page " << page + 1;
        next += printed.size();
    }
    // Catches stored lines missing after the last page, which the comparisons page by page would
    // not notice.
    EXPECT_EQ(next, storedText.size());

    const QList<PdfWord> words = pdfWords(m_pdf);
    const PdfWord start = findWord(words, u"Proračunska"_s);
    EXPECT_NEAR(start.xMin, marginLeft(), 1.0);
    EXPECT_NEAR(findWord(words, u"Iznos"_s).xMin - start.xMin,
                51 * averageCharWidth(QFont(kTextFileFace), kPrintPoints), 0.5);
    // QFontInfo tells of the face really in use, so a proportional substitute for a face that is
    // not installed fails here.
    EXPECT_TRUE(QFontInfo(QFont(kTextFileFace)).fixedPitch());
}

TEST_F(PdfPrint, ACancelledPrinterDialogWritesNothingAndTheNextPrintDoes) {
    priceBuildingDesign();
    // One answer is scripted, for the first print only. The same printer and session serve the
    // second, so a cancelled dialog must leave nothing behind that stops it.
    m_chooser.answers = {PrinterChoice::Cancelled};
    m_print.printCalculation();
    EXPECT_FALSE(QFileInfo::exists(m_pdf));
    m_print.printCalculation();
    EXPECT_TRUE(QFileInfo::exists(m_pdf));
}

TEST_F(PdfPrint, AFileThatCannotBeWrittenSaysWhy) {
    priceBuildingDesign();
    // The folder "nema" is never created, so the printer cannot create its file there and the
    // system's error is ENOENT.
    m_printer.setOutputFileName(m_folder.filePath(u"nema/ispis.pdf"_s));
    m_boxes.expectMessage(u"Vesk"_s);
    m_print.printCalculation();
    EXPECT_EQ(m_boxes.messages().back().text,
              QString::number(ENOENT) + u"     Datoteka ili mapa ne postoji"_s);
}

} // namespace
} // namespace vesk
