#include "gui/about/AboutDialog.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/platform/QtDesktop.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"

#include <QApplication>

using namespace vesk;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    prepareApplication(application);

    SettingsStore settings;
    QtDesktop desktop;
    ProgramWindow program(settings);
    MainWindow& window = program.window();
    window.connectMenuCommand(MenuCommand::About, [&] {
        AboutDialog about(AboutContent{window.windowTitle(), runningVersion(),
                                       settings.makerWebUrl(), settings.makerMailAddress()},
                          desktop, &window);
        about.exec();
    });
    window.show();
    return QApplication::exec();
}
