/*
 * Tests that run against the live Qt application and the real file system. They cover which
 * addresses may be opened, how files and programs are started, Qt's own dialog texts and the
 * program's icon. The icon tests share the application-wide window icon and theme settings, so
 * each calls prepareApplication() before it looks. The last test leaves its theme name and search
 * path set.
 */
#include "gui/platform/ApplicationSetup.h"
#include "gui/platform/QtDesktop.h"
#include "qtlocale/CroatianQtTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Address {
    const char* url;
    bool openable;
};

class AddressTest : public testing::TestWithParam<Address> {};

TEST_P(AddressTest, OnlyWebAndMailAddressesAreOpened) {
    EXPECT_EQ(QtDesktop::isOpenableAddress(QString::fromUtf8(GetParam().url)), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressTest,
    testing::Values(Address{"https://www.example.hr/preuzmi.htm", true},
                    Address{"http://example.hr", true}, Address{"HTTPS://EXAMPLE.HR/", true},
                    Address{"mailto:ured@example.hr", true}, Address{"mailto:", false},
                    Address{"file:///etc/passwd", false}, Address{"javascript:alert(1)", false},
                    Address{"ftp://example.hr/Vesk.zip", false}, Address{"https://", false},
                    Address{"www.example.hr", false}, Address{"", false}));

TEST(QtDesktopTest, MissingFilesAndProgramsAreNotStarted) {
    QtDesktop desktop;
    EXPECT_FALSE(desktop.openFile(u"/nonexistent/Ispisi/izracun.txt"_s));
    EXPECT_FALSE(desktop.openFile(QString()));
    EXPECT_FALSE(desktop.startProgram(QString(), {}));
    EXPECT_FALSE(desktop.startProgram(u"/nonexistent/Ipv"_s, {u"a b"_s}));
}

TEST(QtDesktopTest, AProgramStartsWithItsArgumentsAsTheyAre) {
    QtDesktop desktop;
    // The arguments hold characters a shell would act on. They travel as a list, one string per
    // argument, and the start must still succeed.
    EXPECT_TRUE(desktop.startProgram(u"/bin/true"_s, {u"; rm -rf /"_s, u"$(id)"_s}));
}

TEST(QtTranslationsTest, QtsOwnDialogsSpeakCroatian) {
    // This has to come before the button box is built, because the buttons take their texts when
    // they are created.
    ASSERT_TRUE(installCroatianQtTexts(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    // Only a difference from Qt's English text is required, so the Croatian wording can change
    // without breaking the test.
    EXPECT_NE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancel"_s);
    EXPECT_NE(buttons.button(QDialogButtonBox::Yes)->text(), u"&Yes"_s);
}

TEST(ApplicationSetupTest, NamesTheProgramForTheDesktopAndGivesItsIcon) {
    prepareApplication(*qApp);
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"hr.vesk.Vesk"_s);
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(QCoreApplication::applicationName(), u"Vesk"_s);
}

// The program's icon offers the sizes an X11 window draws of an SVG icon, in Qt's pictures.
TEST(ApplicationSetupTest, TheProgramsIconOffersTheSizesAWindowDrawsInTheSvgEnginesPictures) {
    prepareApplication(*qApp);
    const QIcon own = QApplication::windowIcon();
    const QIcon qts(u":/application/hr.vesk.Vesk.svg"_s);
    const QList<QSize> offered{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    EXPECT_EQ(own.availableSizes(), offered);
    for (int round = 0; round < 2; ++round) { // drawn, then kept
        // 48 and 22 are not among the offered sizes; a window may still ask for them and must get
        // the same picture as from the SVG.
        for (const QSize size : offered + QList<QSize>{{48, 48}, {22, 22}}) {
            const QImage picture = own.pixmap(size).toImage();
            EXPECT_FALSE(picture.isNull());
            EXPECT_EQ(picture, qts.pixmap(size).toImage()) << size.width();
        }
    }
    EXPECT_EQ(own.pixmap(32, QIcon::Disabled).toImage(), qts.pixmap(32, QIcon::Disabled).toImage());
}

// The first window shows the program's own icon; once it has painted, an icon theme that holds
// the program's icon gives the theme's.
TEST(ApplicationSetupTest, AThemesIconReplacesTheProgramsOwnOnceTheWindowHasPainted) {
    // The folder must live to the end of the test, since the theme's picture is loaded from it
    // only when needed.
    const QTemporaryDir themes;
    const QDir theme(themes.filePath(u"vesk-test"_s));
    ASSERT_TRUE(theme.mkpath(u"32x32/apps"_s));
    QFile index(theme.filePath(u"index.theme"_s));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The one folder is listed as fixed at 32 pixels, the size the last check asks for.
    index.write("[Icon Theme]\nName=vesk-test\nDirectories=32x32/apps\n\n"
                "[32x32/apps]\nSize=32\nType=Fixed\n");
    // Closing flushes the index to disk before Qt reads the theme.
    index.close();
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(theme.filePath(u"32x32/apps/hr.vesk.Vesk.png"_s)));
    // The theme is in place before prepareApplication(), so the checks that follow show that the
    // program's own icon comes first even when a theme could supply one.
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(u"vesk-test"_s);

    prepareApplication(*qApp);
    // QIcon::name() is filled only for an icon from a theme, so an empty name tells the program's
    // own icon from the theme's.
    EXPECT_TRUE(QApplication::windowIcon().name().isEmpty());
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The change comes from the event loop some time after the painting. The loop polls up to 100
    // times for 10 ms, about a second, and stops as soon as the name appears.
    for (int wait = 0; wait < 100 && QApplication::windowIcon().name().isEmpty(); ++wait) {
        QTest::qWait(10);
    }
    EXPECT_EQ(QApplication::windowIcon().name(), u"hr.vesk.Vesk"_s);
    EXPECT_EQ(QApplication::windowIcon().pixmap(32, 32).toImage().pixelColor(16, 16),
              QColor(Qt::red));
}

} // namespace
} // namespace vesk
