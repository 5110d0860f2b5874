#include "gui/boxes/QtBoxes.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/FirstStartCurrency.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"

#include <QApplication>

using namespace vesk;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    prepareApplication(application);
    SettingsStore settings;
    {
        QtBoxes boxes;
        chooseCurrencyOnFirstStart(settings, boxes);
    }
    ProgramWindow program(settings, ProgramFolder::locate().path());
    program.window().show();
    return QApplication::exec();
}
