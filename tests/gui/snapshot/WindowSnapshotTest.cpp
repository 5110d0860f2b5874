/*
 * Prices a job in the real program window and checks both outcomes of a window snapshot: a bitmap
 * on disk or a printed page. The fixture shows the window, drives its session directly and renders
 * the result into the widgets before a test begins. The capture is given a step that prepares the
 * session's picture state and renders it again, so the picture shows the prepared window. The
 * outcomes are then compared with the window itself, by its size, pixels and title.
 */
#include "documents/print/WindowSnapshot.h"

#include "FakeDesktops.h"
#include "FixedClock.h"
#include "PdfText.h"
#include "PrintFakes.h"
#include "QtPrinters.h"
#include "ScriptedBoxes.h"
#include "documents/DocumentContext.h"
#include "documents/ProgramStamp.h"
#include "documents/print/DocumentPrinter.h"
#include "engine/PhaseBreakdown.h"
#include "gui/print/QtPrintSink.h"
#include "gui/snapshot/QtWindowCapture.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "session/CalcSession.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The window snapshot of the real main window: grabbed as displayed, stored as a Windows
// bitmap of the window's size in "Ispisi", or printed on a landscape PDF page.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        ASSERT_TRUE(session().selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada"));
        session().input().editInput(u"1500000"_s);
        session().options().categoryClicked(Category::II);
        session().priceStrip().chooseVariant(PriceVariant::Middle);
        session().render();
        session().nameBox().edited(u"Kuća Šimić"_s);
        // The session was driven directly and not through the widgets, so its window state has to
        // be brought into them before a picture is taken.
        window().render(session().window());
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_pdf);
    }

    MainWindow& window() { return m_program.window(); }
    CalcSession& session() { return m_program.session(); }
    // With store the picture goes to a file, without it to the printer.
    bool snapshot(bool store) {
        return takeWindowSnapshot(m_context, m_devices, session().state(), store);
    }

    QTemporaryDir m_folder;
    const QString m_pdf = m_folder.filePath(u"slika.pdf"_s);
    ScriptedBoxes m_boxes;
    SettingsStore m_settings;
    NoDesktop m_desktop;
    ProgramWindow m_program{m_settings, m_folder.path(), ProgramOutside{&m_boxes, &m_desktop}};
    // The preparation changes only the session's state; the render after it carries the change,
    // such as the hidden ratio, into the widgets that are grabbed.
    QtWindowCapture m_capture{&window(), [this] {
                                  session().requests().prepareWindowPicture();
                                  window().render(session().window());
                              }};
    QPrinter m_printer{QPrinter::HighResolution};
    QtPrintSink m_sink{m_printer};
    ScriptedPrinter m_chooser;
    ScriptedDialogs m_dialogs;
    FixedClock m_clock;
    DocumentContext m_context{session().boxes(), m_desktop, m_clock, m_folder.path(), u"1.2.0"_s};
    PrintDevices m_devices{m_chooser, m_sink, m_dialogs, m_capture};
};

TEST_F(Snapshot, StoresTheWindowAsABitmapOfItsSizeNamedAfterTheJob) {
    auto* ratio = window().findChild<QWidget*>(u"lblOdnos"_s);
    ASSERT_NE(ratio, nullptr);
    ASSERT_TRUE(snapshot(true));
    // The ratio stays hidden afterwards, so the window can be grabbed again below and still match
    // the stored picture.
    EXPECT_FALSE(ratio->isVisible()) << "the picture is taken with the ratio hidden";

    const QString path = m_folder.filePath(u"Ispisi/Kuća Šimić.bmp"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), "BM");
    file.close();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull());
    // Holds at a device pixel ratio of 1, where each grabbed pixel is one unit of the window's
    // size.
    EXPECT_EQ(picture.size(), window().size());
    // QImage takes pictures of different pixel formats for unequal, so the fresh grab is first
    // brought to the format read from the file.
    EXPECT_EQ(picture, window().grab().toImage().convertToFormat(picture.format()))
        << "the window as it is displayed";
}

TEST_F(Snapshot, PrintsTheCaptionAndThePictureOnALandscapePage) {
    ASSERT_TRUE(snapshot(false));
    EXPECT_EQ(pdfPageCount(m_pdf), 1);
    EXPECT_EQ(pdfPictures(m_pdf), QList<QSize>{window().size()});
    // The fixture never sets an orientation, so the wide page comes from the print itself.
    EXPECT_GT(m_printer.pageRect(QPrinter::Point).width(),
              m_printer.pageRect(QPrinter::Point).height());

    const QString caption = window().windowTitle() + u", dne: "_s + documentDate(m_clock.today());
    // Blanks are simplified on both sides because the caption begins with one and pdftotext may
    // widen the gaps.
    EXPECT_EQ(pdfLines(m_pdf).join(u' ').simplified(), caption.simplified());
    const QList<PdfWord> words = pdfWords(m_pdf);
    ASSERT_FALSE(words.isEmpty());
    const QRectF printable = m_printer.pageRect(QPrinter::Point);
    // The caption's leading blank comes first: 20 twips a point.
    QFont face = QApplication::font();
    face.setPointSize(10);
    const double blank =
        QFontMetricsF(face, &m_printer).horizontalAdvance(u' ') * 72.0 / m_printer.resolution();
    // 2880 twips are 144 points from the left edge of the printable area and 3168 are 158.4 points
    // from its top. The leading blank has no box of its own, so the first word starts one blank
    // further right.
    EXPECT_NEAR(words.front().xMin, printable.left() + 2880 / 20.0 + blank, 1.0);
    EXPECT_NEAR(words.front().yMin, printable.top() + 3168 / 20.0, 3.0);
}

} // namespace
} // namespace vesk
