#include "ApplicationSetup.h"

#include "QtTranslations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>

// The icon lives in a resource of this static library, kept only when something names it.
static void initApplicationIcon() {
    Q_INIT_RESOURCE(application);
}

namespace vesk {

void prepareApplication(QApplication& application) {
    initApplicationIcon();
    QCoreApplication::setOrganizationName(QStringLiteral("Vesk"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesk"));
    // Lets the desktop match the running window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("hr.vesk.Vesk"));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("hr.vesk.Vesk"), QIcon(QStringLiteral(":/application/hr.vesk.Vesk.svg"))));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    installCroatianQtTexts(application);
}

} // namespace vesk
