/*
 * Loads Qt's own Croatian texts from the Qt translations folder and installs them for the
 * application.
 */
#include "CroatianQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vesk {

bool installCroatianQtTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    const bool loaded =
        translator->load(QLocale(QLocale::Croatian, QLocale::Croatia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        // The application owns an installed translator; a failed one would otherwise linger until
        // exit.
        delete translator;
        return false;
    }
    return true;
}

} // namespace vesk
