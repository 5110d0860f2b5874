#include "ApplicationSetup.h"

#include "QtTranslations.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

namespace vesk {

void prepareApplication(QApplication& application) {
    QCoreApplication::setOrganizationName(QStringLiteral("Vesk"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    installCroatianQtTexts(application);
}

} // namespace vesk
