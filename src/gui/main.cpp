#include "gui/about/AboutDialog.h"
#include "gui/platform/QtDesktop.h"
#include "gui/platform/QtTranslations.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

using namespace vesk;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vesk"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    installCroatianQtTexts(application);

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
