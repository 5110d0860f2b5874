/*
 * Drives the window's PDF menu items and reads the written files back as text, so the checks judge
 * what a reader of the PDF would see. The file dialogs are answered from a preset path and their
 * requests are recorded: a test sets the answer first, then chooses the menu item, then inspects
 * the requests. Prices and offers are made through the window itself, and a restart shows what can
 * be recovered from the file alone. The last two tests call the office dialog and the printer
 * drawing directly.
 */
#include "AnsweringDialogs.h"
#include "PopplerTools.h"
#include "WindowFixture.h"
#include "documents/OfficeSettings.h"
#include "documents/PdfDocumentContent.h"
#include "gui/dialogs/OfficeDialog.h"
#include "gui/pdf/PrintDocument.h"
#include "register/OfferRegister.h"
#include "session/CalcSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// The PDF documents from the window's menus, the office's details and the printed layout.
namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::pdfInfo;
using testing_support::pdfText;

class PdfWindowTest : public WindowTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp(), so the pointer is in place before
    // any set-up code runs.
    PdfWindowTest() { m_fileDialogs = &m_dialogs; }

    AnsweringDialogs m_dialogs;
};

TEST_F(PdfWindowTest, TheCalculationsPdfGoesWhereTheDialogSays) {
    priceABuildingDesign();
    ASSERT_TRUE(writeOfficeDetails({u"Ured Đurić"_s, {}, u"12345678901"_s, {}, {}, {}}));
    m_dialogs.answer = programFolder() + u"/Ispisi/izracun.pdf"_s;
    choose(u"mnuDIPDF"_s);
    // An assertion that stops the test, because front() must not be called on an empty list.
    ASSERT_EQ(m_dialogs.requests.size(), 1);
    // The proposed name differs from the answered izracun.pdf, so the proposal and the final
    // destination are checked separately.
    EXPECT_EQ(m_dialogs.requests.front().fileName, u"arhitektonski projekt zgrade.pdf"_s);
    const QString text = pdfText(m_dialogs.answer);
    EXPECT_TRUE(text.contains(find<QLabel>(u"lblOdabir"_s)->text())) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ured Đurić"_s));
    EXPECT_TRUE(text.contains(u"OIB: 12345678901"_s));
    EXPECT_TRUE(m_boxes.allAnswered());
}

// The PDF carries its calculation: it is in the register at once, "Otvori izračun…" opens it,
// and saving what opened asks for a file of its own instead of writing over the PDF.
TEST_F(PdfWindowTest, APdfOpensAtItsCalculationAndIsNeverSavedOver) {
    priceABuildingDesign();
    const QString pdf = programFolder() + u"/Ispisi/vrtic.pdf"_s;
    m_dialogs.answer = pdf;
    choose(u"mnuDIPDF"_s);
    RegisterOpening offers = OfferRegister::open(OfferRegister::defaultPath());
    ASSERT_TRUE(offers.store) << offers.notice.toStdString();
    // A failed read becomes an empty list, so it ends at the assertion on the search result and
    // not in an empty optional.
    const QList<RegisterEntry> entries = offers.store->entries().value_or(QList<RegisterEntry>{});
    const auto recorded = std::find_if(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
        return e.record.document == pdf;
    });
    ASSERT_NE(recorded, entries.end());
    EXPECT_EQ(recorded->record.kind, DocumentKind::Pdf);
    // Held by value, so the comparison after the restart has the model as it was when the PDF was
    // written.
    const WindowModel before = session().window();

    restart();
    m_dialogs.answer = pdf;
    choose(u"mnuDOtvori"_s);
    EXPECT_EQ(session().window().lblOdabir, before.lblOdabir);
    EXPECT_EQ(session().window().phaseRows, before.phaseRows);

    // The earlier requests are still in the list, so the check is for growth by exactly one.
    const qsizetype asked = m_dialogs.requests.size();
    // The answer has no extension, yet vrtic.vesk is expected: saving must add it.
    m_dialogs.answer = programFolder() + u"/vrtic"_s;
    choose(u"mnuDSpremi"_s);
    ASSERT_EQ(m_dialogs.requests.size(), asked + 1);
    EXPECT_EQ(m_dialogs.requests.last().mode, FileDialogMode::Save);
    EXPECT_TRUE(QFile::exists(programFolder() + u"/vrtic.vesk"_s));
    // The first five bytes still mark a PDF, so the save did not replace it with a calculation
    // file.
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.read(5) == "%PDF-");
    EXPECT_TRUE(m_boxes.allAnswered());
}

TEST_F(PdfWindowTest, AnOffersPdfBesideItsTextFileAndNoneBeforeTheFirstOffer) {
    // The message has to be expected before the menu item is chosen, since it comes up during that
    // call.
    m_boxes.expectMessage(u" Ponuda u PDF obliku"_s);
    choose(u"mnuDPPDF"_s);
    EXPECT_TRUE(m_dialogs.requests.isEmpty());

    priceABuildingDesign();
    click(u"cmd_15"_s);
    const QString offers = programFolder() + u"/Ponude"_s;
    const QStringList texts = QDir(offers).entryList({u"ponuda br *.txt"_s});
    ASSERT_EQ(texts.size(), 1);
    // The text file's name with only its extension changed, so the comparison below holds the
    // proposed PDF name to the same stem. The copy is needed because replace() changes the string
    // in place.
    m_dialogs.answer = offers + u"/"_s + QString(texts.front()).replace(u".txt"_s, u".pdf"_s);
    choose(u"mnuDPPDF"_s);
    ASSERT_EQ(m_dialogs.requests.size(), 1);
    // filePath() joins a bare name to the folder and leaves an absolute path as it is, so either
    // form of proposal can match.
    EXPECT_EQ(QDir(offers).filePath(m_dialogs.requests.front().fileName), m_dialogs.answer);
    EXPECT_TRUE(pdfText(m_dialogs.answer).contains(u"Ponuda br. "_s));
    EXPECT_TRUE(m_boxes.allAnswered());
}

TEST_F(PdfWindowTest, TheQuestionAfterClosingAnOfferSavesItsPdf) {
    priceABuildingDesign();
    click(u"cmd_15"_s);
    const QString offers = programFolder() + u"/Ponude"_s;
    m_dialogs.answer = offers + u"/zatvorena.pdf"_s;
    m_boxes.expectMessage(u" Pregled upravo gotove ponude"_s, 2);
    click(u"cmd_17"_s);
    ASSERT_EQ(m_dialogs.requests.size(), 1);
    EXPECT_TRUE(pdfText(m_dialogs.answer).contains(u"Sažetak ponude"_s));
    // Saving the PDF must not also hand a file to the desktop to open.
    EXPECT_TRUE(m_desktop.opened.isEmpty());
    EXPECT_TRUE(m_boxes.allAnswered());
}

TEST_F(PdfWindowTest, TheOfficeDialogGivesWhatWasTypedAndKeepsAnUnreadableLogoOff) {
    QTemporaryDir folder;
    const QString logo = folder.filePath(u"logo.png"_s);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(logo));

    OfficeDialog dialog({u"Staro ime"_s, {}, {}, {}, {}, logo});
    auto* name = dialog.findChild<QLineEdit*>(u"txtUredNaziv"_s);
    auto* oib = dialog.findChild<QLineEdit*>(u"txtUredOib"_s);
    name->setText(u"  Biro Čakovec  "_s);
    oib->setText({});
    // Sent as keystrokes, because a line edit's validator acts on typing and not on setText().
    // Without the letter there are 14 digits, of which the first 11 remain.
    QTest::keyClicks(oib, u"12a345678901234"_s);
    const OfficeDetails typed = dialog.details();
    EXPECT_EQ(typed.name, u"Biro Čakovec"_s);
    EXPECT_EQ(typed.oib, u"12345678901"_s); // digits only, at most 11
    EXPECT_EQ(typed.logoPath, logo);

    OfficeDialog unreadable({{}, {}, {}, {}, {}, folder.filePath(u"nema.png"_s)});
    EXPECT_TRUE(unreadable.details().logoPath.isEmpty());
    EXPECT_EQ(unreadable.findChild<QLabel*>(u"lblUredLogo"_s)->text(), u"slika nije čitljiva"_s);

    ASSERT_TRUE(writeOfficeDetails(typed));
    EXPECT_EQ(readOfficeDetails(), typed);
}

TEST_F(PdfWindowTest, ThePrintedLayoutIsThePdfsOnA4) {
    priceABuildingDesign();
    QTemporaryDir folder;
    // With the PDF format and a file name the printer writes to disk, so no real printer is
    // needed. Both are set before drawing starts.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"print.pdf"_s));
    CalcState state = session().state();
    const PdfLabels labels = pdfLabels(session().state());
    // A fixed version and date keep the document independent of the build and the day of the run.
    const PdfDocument document =
        pdfReport(pdfCalculation(state, labels), u"Ispis"_s,
                  PdfHead{{}, labels.jobName, ProgramStamp{u"1.0.0"_s, QDate(2026, 3, 5)}});
    ASSERT_TRUE(drawOnPrinter(document, printer));
    const QString info = pdfInfo(printer.outputFileName());
    // A4 is 210 by 297 mm; at 72 points to the inch that is 595.3 by 841.9, rounded here to whole
    // points.
    EXPECT_TRUE(info.contains(u"Page size:       595 x 842 pts (A4)"_s)) << info.toStdString();
    EXPECT_TRUE(pdfText(printer.outputFileName()).contains(u"Stranica 1 od 1"_s));
}

} // namespace
} // namespace vesk::window_testing
