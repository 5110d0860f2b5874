// For bench/first-paint.sh: the program's start as main.cpp does it, ended at the window's
// first paint, so that timing the whole process measures the start to the first paint. Links
// what the program links and nothing else.
#include "QuitAtFirstPaint.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"

#include <QApplication>

using namespace vesk;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    prepareApplication(application);
    SettingsStore settings;
    ProgramWindow program(settings, ProgramFolder::locate().path());
    QuitAtFirstPaint quit;
    program.window().installEventFilter(&quit);
    program.window().show();
    return QApplication::exec();
}
