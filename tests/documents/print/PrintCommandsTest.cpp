/*
 * Runs the three print commands against recording fakes of the printer, the dialogs, the message
 * boxes and the desktop. printCalculation sends a calculation straight to the sink,
 * printStoredFile lets the user pick a file and prints it or hands it to the browser, and
 * viewStoredFile just opens the picked file. A test first sets the answers and announces the
 * message box it expects, then runs the command and reads what the fakes recorded. The fakes keep
 * their records between calls within a test, so later checks count on from earlier ones.
 */
#include "FileFixtures.h"
#include "PrintFixture.h"
#include "documents/CalculationReport.h"
#include "documents/Cp1250.h"
#include "documents/DocumentBoxes.h"
#include "documents/print/DirectPrint.h"
#include "documents/print/FileChoice.h"
#include "documents/print/StoredFilePrint.h"
#include "engine/Rounding.h"

#include <QDir>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// Shared by the print and view tests; the two leading blanks belong to the expected title.
const QString kNoFolderTitle = u"  Nema mape"_s;

// print() returns true when the document went through, and false when nothing is chosen, the
// printer dialog is cancelled or the sink reports a failure.
class DirectPrint : public PrintTest {
protected:
    bool print(Calculation& c) { return printCalculation(m_context, m_devices, c.state); }
};

TEST_F(DirectPrint, WithNothingChosenSaysSoAndAsksForNoPrinter) {
    Calculation c = withChosenAmount(buildingDesign(), u"0"_s);
    m_boxes.expectMessage(u" Ne može"_s);
    EXPECT_FALSE(print(c));
    const BoxRequest& box = m_boxes.messages().back();
    EXPECT_EQ(box.text, u"Nema ništa za ispis! Treba odabrati uslugu i norma sate."_s);
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.captions, QStringList{u"&U &redu"_s});
    const BoxPoint point = documentQuestionPoint(m_geometry);
    EXPECT_EQ((BoxPoint{box.x, box.y}), point);
    // The check for something to print comes before the printer dialog, so neither the printer nor
    // the sink is touched.
    EXPECT_EQ(m_printer.asked, 0);
    EXPECT_TRUE(m_sink.calls.isEmpty());
}

TEST_F(DirectPrint, ACancelledDialogPrintsNothingAndTheNextPrintAsksAgainAndPrints) {
    Calculation c = buildingDesign();
    // One scripted answer covers the first print; with the queue empty the fake confirms, so the
    // second print succeeds. Two questions in all show that a cancel is not remembered.
    m_printer.answers = {PrinterChoice::Cancelled};
    EXPECT_FALSE(print(c));
    EXPECT_TRUE(m_sink.calls.isEmpty());

    EXPECT_TRUE(print(c));
    EXPECT_EQ(m_printer.asked, 2);
    ASSERT_GE(m_sink.calls.size(), 3);
    EXPECT_EQ(m_sink.calls.front(), u"begin portrait 25 25"_s);
    // The two blanks surround an empty family name.
    EXPECT_EQ(m_sink.calls[1], u"font  10"_s) << "the printer's own face";
    EXPECT_EQ(m_sink.calls.back(), u"end"_s);
    const qsizetype footnote =
        m_sink.calls.indexOf(u"line 1:To je 2,193 % od proračunske vrijednosti"_s);
    // indexOf gives -1 when the line is absent, and the next check reads the entry before it, so 0
    // would not do either.
    ASSERT_GT(footnote, 0);
    EXPECT_EQ(m_sink.calls[footnote - 1], u"font  8"_s);
    EXPECT_TRUE(m_sink.calls.contains(u"line 1:Stupanj složenosti: II"_s));
}

TEST_F(DirectPrint, APrinterThatFailsSaysWhyWithTheErrorNumber) {
    Calculation c = buildingDesign();
    m_sink.beginFailure = WriteFailure{5, u"Input/output error"_s};
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(print(c));
    // The text is the error number, five blanks and the description, unlike the "Error :" form
    // used for stored files.
    EXPECT_EQ(m_boxes.messages().back().text, u"5     Input/output error"_s);
    EXPECT_EQ(m_boxes.messages().back().icon, MessageIcon::Error);
}

// print() is true only for a file that was printed: a cancelled dialog, a failure and a page
// handed to the browser all give false. view() is true when the picked file was opened.
class StoredFile : public PrintTest {
protected:
    QString report(const QString& name) const { return QDir(reports()).filePath(name); }
    bool print() { return printStoredFile(m_context, m_devices); }
    bool view() { return viewStoredFile(m_context, m_devices); }
};

TEST_F(StoredFile, PrintWithNeitherFolderSaysSoBelowTheToolbarAndShowsNoDialog) {
    m_boxes.expectMessage(kNoFolderTitle);
    EXPECT_FALSE(print());
    const BoxRequest& box = m_boxes.messages().back();
    EXPECT_EQ(box.text, u"Nema pohranjenih ispisa!"_s);
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.captions, QStringList{u"&U &redu"_s});
    EXPECT_EQ(box.x, m_geometry.windowLeft());
    // The box sits one toolbar height below the window's top; the view command's box sits one and
    // a half below.
    EXPECT_EQ(box.y, m_geometry.windowTop() + m_geometry.toolbarHeight());
    EXPECT_TRUE(m_dialogs.requests.empty());
}

TEST_F(StoredFile, WithOnlyOffersTheOpenDialogStartsInTheProgramFolder) {
    QDir().mkpath(offers());
    // The offers folder alone is enough to get past the missing-folder message. The scripted
    // answer is still empty, which counts as a cancel.
    EXPECT_FALSE(print()) << "the dialog was cancelled";
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    const FileDialogRequest& request = m_dialogs.requests.front();
    EXPECT_EQ(request.mode, FileDialogMode::Open);
    EXPECT_EQ(request.title, u"Open"_s);
    EXPECT_EQ(request.folder, programFolder());
    EXPECT_EQ(request.filters, parseFileFilters(u"Text Files (*.txt) | All Files (*.*)"_s));
    EXPECT_EQ(m_printer.asked, 0);

    // Once the report folder exists it takes precedence as the starting folder. This print is
    // cancelled too; just the new request matters.
    QDir().mkpath(reports());
    print();
    EXPECT_EQ(m_dialogs.requests.back().folder, reports() + u"/"_s);
}

TEST_F(StoredFile, PrintsEveryLineUnchangedInCourierNewTheReportsPaddingIncluded) {
    Calculation c = buildingDesign();
    const QStringList lines = reportLines(c.state, {kTestVersion, m_clock.today()});
    ASSERT_EQ(lines.size(), kPageLines);
    createFile(report(u"kuća šimić, đakovo.txt"_s), encodeLines(lines));
    m_dialogs.answer = report(u"kuća šimić, đakovo.txt"_s);
    EXPECT_TRUE(print());
    EXPECT_EQ(m_sink.calls.front(), u"begin portrait 25 25"_s);
    EXPECT_EQ(m_sink.calls[1], u"font Courier New 10"_s);
    EXPECT_EQ(m_sink.calls.back(), u"end"_s);
    ASSERT_EQ(m_sink.lines.size(), kPageLines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = m_sink.lines[i].isEmpty() ? QString() : m_sink.lines[i].front().text;
        // The file holds code page 1250 bytes, so the comparison is with the line as that page can
        // hold it, not with the original text.
        EXPECT_EQ(text, cp1250Text(lines[i])) << "line " << i + 1;
        EXPECT_LE(m_sink.lines[i].size(), 1);
        // value(0) gives a default PrintRun for a line without runs, so this also relies on that
        // default having column 1.
        EXPECT_EQ(m_sink.lines[i].value(0).column, 1);
    }
}

TEST_F(StoredFile, AnHtmFileGoesToTheBrowserJudgedByTheFileNameNotItsFolders) {
    createFile(report(u"stranica.htm"_s));
    m_dialogs.answer = report(u"stranica.htm"_s);
    EXPECT_FALSE(print());
    EXPECT_EQ(m_desktop.opened, QStringList{m_dialogs.answer});
    EXPECT_EQ(m_printer.asked, 0);

    // The folders contain ".htm" and a dot, but the file name has no extension, so it is printed
    // as text. The opened count stays at 1 from the first half, and the closing CR LF adds no
    // third line.
    const QString dotted = report(u"stari.htm/v1.2/izračun"_s);
    createFile(dotted, "Jedan\r\nDva\r\n");
    m_dialogs.answer = dotted;
    EXPECT_TRUE(print());
    EXPECT_EQ(m_desktop.opened.size(), 1);
    EXPECT_EQ(m_sink.lines.size(), 2);
}

TEST_F(StoredFile, ACancelledPrinterDialogPrintsNothingAndTheNextPrintAsksAgain) {
    createFile(report(u"a.txt"_s), "Jedan\r\n");
    m_dialogs.answer = report(u"a.txt"_s);
    m_printer.answers = {PrinterChoice::Cancelled};
    EXPECT_FALSE(print());
    EXPECT_TRUE(m_sink.calls.isEmpty());
    EXPECT_TRUE(print());
    EXPECT_EQ(m_printer.asked, 2);
}

TEST_F(StoredFile, AFileThatCannotBeReadOrPrintedShowsErrorWithTheDescription) {
    // The folder has to exist, or the command would stop at the missing-folder message before it
    // reached the file.
    QDir().mkpath(reports());
    m_dialogs.answer = report(u"nestala.txt"_s);
    m_boxes.expectMessage(u"Printing File..."_s);
    EXPECT_FALSE(print());
    const BoxRequest& missing = m_boxes.messages().back();
    EXPECT_TRUE(missing.text.startsWith(u"Error :"_s));
    // "Error :" is seven characters long, so a longer text proves that a description follows. Its
    // wording comes from the system and is not compared.
    EXPECT_GT(missing.text.size(), 7);
    EXPECT_EQ(missing.icon, MessageIcon::Error);
    EXPECT_TRUE(m_sink.calls.isEmpty());

    createFile(report(u"a.txt"_s), "Jedan\r\n");
    m_dialogs.answer = report(u"a.txt"_s);
    // A failure at the very end, after the lines were sent, still makes the whole print fail.
    m_sink.endFailure = WriteFailure{5, u"Pisač se ne javlja"_s};
    m_boxes.expectMessage(u"Printing File..."_s);
    EXPECT_FALSE(print());
    EXPECT_EQ(m_boxes.messages().back().text, u"Error :Pisač se ne javlja"_s);
}

TEST_F(StoredFile, ViewWithoutTheReportFolderSaysSoLowerDown) {
    // The offers folder satisfies the print command but not this one, which needs the report
    // folder.
    QDir().mkpath(offers());
    m_boxes.expectMessage(kNoFolderTitle);
    EXPECT_FALSE(view());
    const BoxRequest& box = m_boxes.messages().back();
    EXPECT_EQ(box.x, m_geometry.windowLeft());
    EXPECT_EQ(box.y, m_geometry.windowTop() +
                         static_cast<int>(roundHalfEven(1.5 * m_geometry.toolbarHeight())));
    EXPECT_TRUE(m_dialogs.requests.empty());
}

TEST_F(StoredFile, ViewOpensTxtAndHtmFilesOnly) {
    QDir().mkpath(reports());
    struct Case {
        QString picked;
        bool opened;
    };
    // The extension is taken from the file name, so a folder called "stari.txt" does not make its
    // file viewable. The empty path stands for a cancelled dialog.
    const Case cases[] = {
        {report(u"kuća.txt"_s), true},
        {report(u"ponuda.htm"_s), true},
        {report(u"slika.bmp"_s), false},
        {report(u"stari.txt/bez nastavka"_s), false},
        {u""_s, false},
    };
    for (const Case& c : cases) {
        // The fake desktop collects paths, so it is emptied to compare each case on its own.
        m_desktop.opened.clear();
        m_dialogs.answer = c.picked;
        EXPECT_EQ(view(), c.opened) << c.picked.toStdString();
        EXPECT_EQ(m_desktop.opened, c.opened ? QStringList{c.picked} : QStringList{});
    }
    EXPECT_EQ(m_dialogs.requests.back().folder, reports() + u"/"_s);
}

} // namespace
} // namespace vesk
