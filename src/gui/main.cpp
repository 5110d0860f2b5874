/*
 * Runs the program from its arguments to its exit status. Requests that need no window are
 * answered first; otherwise the settings and the folder are prepared, the window runs the event
 * loop, and the remaining workers are awaited after it is gone.
 */
#include "gui/platform/ApplicationSetup.h"
#include "gui/platform/BoxesBeforeWindow.h"
#include "gui/platform/ProgramArguments.h"
#include "gui/platform/TextBeforeWindow.h"
#include "gui/window/JobFileBinding.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/DocumentsFolderNotice.h"
#include "shell/FirstStartCurrency.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"
#include "shell/UpdateCheck.h"

#include <QApplication>
#include <QTimer>

using namespace vesk;

int main(int argc, char* argv[]) {
    // Before the application, which needs a display.
    const ProgramArguments arguments =
        readProgramArguments(argumentsOf(argc, argv), runningVersion().text());
    // Tests whether a status is present, not its value, so a status of 0 also ends the program
    // here.
    if (arguments.exitStatus) {
        writeBeforeWindow(arguments.standardOutput, false);
        writeBeforeWindow(arguments.standardError, true);
        return *arguments.exitStatus;
    }
    QApplication application(argc, argv);
    prepareApplication(application);
    SettingsStore settings;
    const ChosenFolder folder = ProgramFolder::chooseForThisProcess();
    showBoxesBeforeWindow([&](Boxes& boxes) {
        chooseCurrencyOnFirstStart(settings, boxes);
        tellWhereDocumentsStay(folder, settings, boxes);
    });
    // The lambda's scope destroys the program window before the wait below, while the settings,
    // declared outside, outlive it.
    const int status = [&] {
        ProgramWindow program(settings, ProgramFolder::ready(folder).path());
        program.window().show();
        if (!arguments.calculation.isEmpty()) {
            // Once the window is up, so that its boxes stand over it.
            QTimer::singleShot(0, &program.window(), [&program, &arguments] {
                program.jobFiles().openFromOutside(arguments.calculation);
            });
        }
        return QApplication::exec();
    }();
    // The window is gone; a check abandoned by closing it notices within about a second.
    UpdateCheck::awaitAbandonedWorkers(3000);
    return status;
}
