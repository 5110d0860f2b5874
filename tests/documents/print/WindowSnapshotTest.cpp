#include "documents/print/WindowSnapshot.h"

#include "FileFixtures.h"
#include "PrintFixture.h"
#include "documents/CalculationReport.h"
#include "engine/Rounding.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

const QString kTooWideTitle = u" Prevelika slika"_s;

class Snapshot : public PrintTest {
protected:
    Snapshot() { m_capture.watch(&m_state); }

    bool snapshot(bool store) { return takeWindowSnapshot(m_context, m_devices, m_state, store); }
    void setWidth(int width) {
        WindowRect rect;
        rect.width = width;
        m_geometry.setWindow(rect);
    }
    QString bitmap(const QString& name) const { return QDir(reports()).filePath(name); }

    CalcState m_state = buildingDesign().state;
};

TEST_F(Snapshot, PrintsTheCaptionAndDateAndThePictureOnALandscapePage) {
    EXPECT_TRUE(snapshot(false));
    EXPECT_EQ(m_printer.asked, 1);
    EXPECT_EQ(m_sink.calls, (QStringList{u"begin landscape 0 0"_s, u"font  10"_s,
                                         u"text 2880 3168 Vesk 1.2.0, dne: 05.03.2026"_s,
                                         u"bitmap 2880 3600 BM-picture"_s, u"end"_s}));
    EXPECT_FALSE(QFileInfo::exists(reports()));
}

TEST_F(Snapshot, AtTheStartingWidthOnlyWiderWindowsAreRefused) {
    struct Case {
        int width;
        bool printed;
    };
    for (const Case& c :
         {Case{11265, true}, Case{11266, false}, Case{14645, false}, Case{11265, true}}) {
        setWidth(c.width);
        m_sink.calls.clear();
        if (!c.printed) {
            m_boxes.expectMessage(kTooWideTitle);
        }
        EXPECT_EQ(snapshot(false), c.printed) << "width " << c.width;
        EXPECT_EQ(m_sink.calls.isEmpty(), !c.printed) << "width " << c.width;
    }
    EXPECT_EQ(m_capture.captures, 2);
}

TEST_F(Snapshot, TooWideSaysSoUnderTheButtonAndStoresNothingThenTheNextPrintPrints) {
    setWidth(12000);
    m_boxes.expectMessage(kTooWideTitle);
    EXPECT_FALSE(snapshot(true));
    const BoxRequest& box = m_boxes.messages().back();
    EXPECT_EQ(box.text, u"Slika okna prilagođena je A4 veličini papira.\r\n"_s
                        u"Smanjite okno na početnu veličinu pa ponovite naredbu."_s);
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.captions, QStringList{u"&U &redu"_s});
    EXPECT_EQ(box.x, static_cast<int>(roundHalfEven(m_geometry.buttonLeft(19) / 1.2)) +
                         m_geometry.windowLeft());
    EXPECT_EQ(box.y, m_geometry.toolbarHeight() + m_geometry.windowTop());
    EXPECT_EQ(m_capture.captures, 0);
    EXPECT_TRUE(filesIn(reports()).isEmpty());
    EXPECT_TRUE(QFileInfo(reports()).isDir()) << "the store menu makes the folder first";

    setWidth(11265);
    EXPECT_TRUE(snapshot(false));
    EXPECT_TRUE(filesIn(reports()).isEmpty());
    EXPECT_EQ(m_sink.calls.back(), u"end"_s);
}

TEST_F(Snapshot, StoresTheBitmapNamedAfterTheNameBoxReplacingAnEarlierOne) {
    EXPECT_TRUE(snapshot(true));
    EXPECT_EQ(filesIn(reports()), QStringList{u"Kuća Šimić, Đakovo.bmp"_s});
    EXPECT_EQ(fileBytes(bitmap(u"Kuća Šimić, Đakovo.bmp"_s)), "BM-picture");
    EXPECT_EQ(m_printer.asked, 0);
    EXPECT_TRUE(m_sink.calls.isEmpty());

    m_capture.picture.bmp = "BM-second";
    EXPECT_TRUE(snapshot(true));
    EXPECT_EQ(filesIn(reports()), QStringList{u"Kuća Šimić, Đakovo.bmp"_s});
    EXPECT_EQ(fileBytes(bitmap(u"Kuća Šimić, Đakovo.bmp"_s)), "BM-second");
}

TEST_F(Snapshot, TheFileNameIsThePlaceholderWhenNothingIsTypedAndNeverLeavesTheFolder) {
    struct Case {
        QString typed;
        QString file;
    };
    const Case cases[] = {
        {kJobNamePlaceholder, u"Naziv - Objekt - Usluga.bmp"_s},
        {u""_s, u"Naziv - Objekt - Usluga.bmp"_s},
        {u"../Stan 3/4"_s, u"___Stan 3_4.bmp"_s},
    };
    for (const Case& c : cases) {
        m_state.jobName = c.typed;
        EXPECT_EQ(snapshotPath(programFolder(), m_state), bitmap(c.file)) << c.typed.toStdString();
    }
    EXPECT_TRUE(snapshot(true));
    EXPECT_EQ(filesIn(reports()), QStringList{u"___Stan 3_4.bmp"_s});
    ASSERT_FALSE(m_boxes.notes().empty());
    EXPECT_EQ(m_boxes.notes().back(),
              u"Slika okna je pohranjena u "_s +
                  QDir::toNativeSeparators(reports() + u"/___Stan 3_4.bmp"_s));
}

TEST_F(Snapshot, ACancelledPrinterDialogPrintsNothing) {
    m_printer.answers = {PrinterChoice::Cancelled};
    EXPECT_FALSE(snapshot(false));
    EXPECT_TRUE(m_sink.calls.isEmpty());
    EXPECT_TRUE(snapshot(false));
}

TEST_F(Snapshot, FailuresShowTheNumberFiveSpacesAndTheDescription) {
    m_capture.picture = {QByteArray(), WriteFailure{481, u"Neispravna slika"_s}};
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(snapshot(false));
    EXPECT_EQ(m_boxes.messages().back().text, u"481     Neispravna slika"_s);
    EXPECT_EQ(m_printer.asked, 0);

    m_capture.picture = {QByteArray("BM"), std::nullopt};
    createFile(reports() + u"/Kuća Šimić, Đakovo.bmp/inside"_s); // a folder where the file goes
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(snapshot(true));
    EXPECT_TRUE(m_boxes.messages().back().text.contains(u"     "_s));
    EXPECT_FALSE(m_boxes.messages().back().text.startsWith(u"0 "_s));

    m_sink.endFailure = WriteFailure{482, u"Greška pisača"_s};
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(snapshot(false));
    EXPECT_EQ(m_boxes.messages().back().text, u"482     Greška pisača"_s);
}

} // namespace
} // namespace vesk
