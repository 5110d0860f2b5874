/*
 * Finds the program's own font files on disk and registers them with Qt. The executable's folder
 * gives the folders, these give the paths that exist, and loadDocumentFonts adds those paths to
 * the font database.
 */
#include "PdfFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QStringList documentFontFolders(const QString& executableFolder) {
    const QDir executable(executableFolder);
    return {QDir::cleanPath(executable.absoluteFilePath(u"fonts"_s)),
            QDir::cleanPath(executable.absoluteFilePath(u"../share/vesk/fonts"_s))};
}

QStringList documentFontPaths(const QString& executableFolder) {
    QStringList found;
    const QStringList folders = documentFontFolders(executableFolder);
    for (const QString& file : kDocumentFontFiles) {
        for (const QString& folder : folders) {
            const QString path = folder + u'/' + file;
            if (QFileInfo(path).isFile()) {
                found.append(path);
                // The first folder wins, so a file present in both is listed, and later added,
                // only once.
                break;
            }
        }
    }
    return found;
}

bool loadDocumentFonts() {
    // The static runs its lambda on the first call alone: later calls return that same result, a
    // failure included, and never try again.
    static const bool kLoaded = [] {
        const QStringList paths = documentFontPaths(QCoreApplication::applicationDirPath());
        qsizetype added = 0;
        for (const QString& path : paths) {
            added += QFontDatabase::addApplicationFont(path) >= 0 ? 1 : 0;
        }
        // A missing file and one Qt refuses both leave the count short: one of two added gives
        // false, though that one stays registered.
        return added == kDocumentFontFiles.size();
    }();
    return kLoaded;
}

} // namespace vesk
