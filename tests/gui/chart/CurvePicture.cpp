// Starts the main window, prices a building design (1.500.000 kn, category II, the middle
// amount), opens "Krivulja norma sati" and writes the chart to the PNG file named on the
// command line.
#include "LinkedCurves.h"
#include "WindowDriver.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace vesk;
namespace drive = vesk::window_driver;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    prepareApplication(application);
    // A box nobody expected would wait for a click that never comes.
    QTimer::singleShot(30000, [] {
        std::fprintf(stderr, "the window did not finish within 30 s\n");
        std::exit(1);
    });

    SettingsStore settings;
    ProgramWindow program(settings, ProgramFolder::locate().path(),
                          ProgramOutside{.curveWindows = window_testing::makeLinkedCurves});
    MainWindow& window = program.window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    drive::settle(200);
    drive::chooseMenuItem(window, QStringLiteral("mnuAvisoko"));
    drive::typeInto(window, QStringLiteral("txtPV"), QStringLiteral("1500000"));
    drive::click(window, QStringLiteral("optK_1"));
    drive::click(window, QStringLiteral("lblOdabir"));
    drive::chooseMenuItem(window, QStringLiteral("mnuDKrivulja"));
    CurveChartWindow* curves = window_testing::linkedCurves(program);
    if (curves == nullptr || !QTest::qWaitForWindowExposed(curves)) {
        std::fprintf(stderr, "the curve window was never shown\n");
        return 1;
    }
    curves->resize(900, 620);
    drive::settle(300);
    if (!curves->exportPng(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
