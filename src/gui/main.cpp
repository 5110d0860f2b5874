#include "gui/boxes/QtBoxes.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/DocumentsFolderNotice.h"
#include "shell/FirstStartCurrency.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "shell/UpdateCheck.h"

#include <QApplication>

using namespace vesk;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    prepareApplication(application);
    SettingsStore settings;
    const ChosenFolder folder = ProgramFolder::chooseForThisProcess();
    {
        QtBoxes boxes;
        chooseCurrencyOnFirstStart(settings, boxes);
        tellWhereDocumentsStay(folder, settings, boxes);
    }
    const int status = [&] {
        ProgramWindow program(settings, ProgramFolder::ready(folder).path());
        program.window().show();
        return QApplication::exec();
    }();
    // The window is gone; a check abandoned by closing it notices within about a second.
    UpdateCheck::awaitAbandonedWorkers(3000);
    return status;
}
