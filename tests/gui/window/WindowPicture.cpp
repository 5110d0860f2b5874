// Starts the main window, prices the largest engineering works (370.000.000 kn, category V,
// the highest amounts) and writes a picture of the window to the file named on the command
// line: amounts of hundreds of millions drawn in full. With --euro, a building design of
// 200.000 € in category II, the middle amounts, calculated in euro.
#include "WindowDriver.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace vesk;
namespace drive = vesk::window_driver;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool euro = argc == 3 && QByteArray(argv[2]) == "--euro";
    if (argc != 2 && !euro) {
        std::fprintf(stderr, "usage: %s PICTURE.png [--euro]\n", argv[0]);
        return 2;
    }
    prepareApplication(application);
    // A box nobody expected would wait for a click that never comes.
    QTimer::singleShot(30000, [] {
        std::fprintf(stderr, "the window did not finish within 30 s\n");
        std::exit(1);
    });

    SettingsStore settings;
    if (euro) {
        settings.writeWorkingCurrency(Currency::Euro);
    }
    ProgramWindow program(settings, ProgramFolder::locate().path());
    MainWindow& window = program.window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    drive::settle(200);
    if (euro) {
        drive::chooseMenuItem(window, QStringLiteral("mnuAvisoko"));
        drive::typeInto(window, QStringLiteral("txtPV"), QStringLiteral("200000"));
        drive::click(window, QStringLiteral("optK_1"));
        drive::click(window, QStringLiteral("cmd_5"));
    } else {
        drive::chooseMenuItem(window, QStringLiteral("mnuGing"));
        drive::typeInto(window, QStringLiteral("txtPV"), QStringLiteral("370000000"));
        drive::click(window, QStringLiteral("optK_4"));
        drive::click(window, QStringLiteral("lblSumamax"));
    }
    QCursor::setPos(window.frameGeometry().bottomRight() + QPoint(50, 50)); // no button lit
    drive::settle(300);
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
