#include "documents/print/WindowSnapshot.h"

#include "PdfText.h"
#include "PrintFakes.h"
#include "ScriptedBoxes.h"
#include "catalogue/CalcSession.h"
#include "documents/DocumentContext.h"
#include "documents/ProgramStamp.h"
#include "documents/print/DocumentPrinter.h"
#include "engine/PhaseBreakdown.h"
#include "gui/print/QtPrintSink.h"
#include "gui/snapshot/QtWindowCapture.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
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

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The window snapshot of the real main window: grabbed as displayed, stored as a Windows
// bitmap of the window's size in "Ispisi", or printed on a landscape PDF page.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

class FixedClock final : public Clock {
public:
    QDate today() const override { return QDate(2026, 3, 5); }
};

class NoDesktop final : public Desktop {
public:
    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
};

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        ASSERT_TRUE(session().chooseMenuEntry(u"Arhitekti/Projekti zgrada"));
        session().editInput(u"1500000"_s);
        session().categoryClicked(1);
        chooseMiddle(session().state());
        session().render();
        session().nameBoxEdited(u"Kuća Šimić"_s);
        window().render(session().window());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }

    MainWindow& window() { return program.window(); }
    CalcSession& session() { return program.session(); }
    bool snapshot(bool store) {
        return takeWindowSnapshot(context, devices, session().window(), store);
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"slika.pdf"_s);
    ScriptedBoxes boxes;
    SettingsStore settings;
    NoDesktop desktop;
    ProgramWindow program{settings, folder.path(), ProgramOutside{&boxes, &desktop}};
    QtWindowCapture capture{&window(), [this] { window().render(session().window()); }};
    QPrinter printer{QPrinter::HighResolution};
    QtPrintSink sink{printer};
    ScriptedPrinter chooser;
    ScriptedDialogs dialogs;
    FixedClock clock;
    DocumentContext context{session().boxes(), desktop, clock, folder.path(), u"1.2.0"_s};
    PrintDevices devices{chooser, sink, dialogs, capture};
};

TEST_F(Snapshot, StoresTheWindowAsABitmapOfItsSizeNamedAfterTheJob) {
    auto* ratio = window().findChild<QWidget*>(u"lblOdnos"_s);
    ASSERT_NE(ratio, nullptr);
    ASSERT_TRUE(snapshot(true));
    EXPECT_FALSE(ratio->isVisible()) << "the picture is taken with the ratio hidden";

    const QString path = folder.filePath(u"Ispisi/Kuća Šimić.bmp"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), "BM");
    file.close();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), window().size());
    EXPECT_EQ(picture, window().grab().toImage().convertToFormat(picture.format()))
        << "the window as it is displayed";
}

TEST_F(Snapshot, PrintsTheCaptionAndThePictureOnALandscapePage) {
    ASSERT_TRUE(snapshot(false));
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfPictures(pdf), QList<QSize>{window().size()});
    EXPECT_GT(printer.pageRect(QPrinter::Point).width(),
              printer.pageRect(QPrinter::Point).height());

    const QString caption = window().windowTitle() + u", dne: "_s + documentDate(clock.today());
    EXPECT_EQ(pdfLines(pdf).join(u' ').simplified(), caption.simplified());
    const QList<PdfWord> words = pdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    const QRectF printable = printer.pageRect(QPrinter::Point);
    // The caption's leading blank comes first: 20 twips a point.
    QFont face = QApplication::font();
    face.setPointSize(10);
    const double blank =
        QFontMetricsF(face, &printer).horizontalAdvance(u' ') * 72.0 / printer.resolution();
    EXPECT_NEAR(words.front().xMin, printable.left() + 2880 / 20.0 + blank, 1.0);
    EXPECT_NEAR(words.front().yMin, printable.top() + 3168 / 20.0, 3.0);
}

} // namespace
} // namespace vesk
