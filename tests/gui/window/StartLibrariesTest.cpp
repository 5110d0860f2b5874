// Alone in its process: a test that printed before it would have loaded the print support.
#include "WindowFixture.h"

#include <QFile>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

using StartUpTest = WindowTest;

// What only menus use is loaded at its first use: the FTP exchange, the keyring, the curves'
// window with Qt Charts and Qt OpenGL, the printer's CUPS support and qpdf (for the PDF
// attachments) are not in the process of a window that has just started.
TEST_F(StartUpTest, TheWindowStartsWithoutWhatOnlyMenusUse) {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "no /proc/self/maps here";
    }
    const QByteArray loaded = maps.readAll();
    for (const char* library :
         {"libcurl", "libqt6keychain", "libcups", "libvesk-ftp", "libvesk-keychain",
          "libvesk-chart", "libQt6Charts", "libQt6OpenGL", "libqpdf", "libvesk-qpdf"}) {
        EXPECT_FALSE(loaded.contains(library)) << library;
    }
}

} // namespace
} // namespace vesk::window_testing
