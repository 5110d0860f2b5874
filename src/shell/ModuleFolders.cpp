/*
 * Walks the folders in order and loads the first module file that passes the permission checks and
 * that the platform accepts. Each folder passed over leaves its reason, and these together form
 * the failure text.
 */
#include "ModuleFolders.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QStringList moduleFolders(const QString& executableFolder) {
    QStringList folders{QDir::cleanPath(executableFolder)};
    for (const QString& installed : {QStringLiteral(VESK_INSTALLED_MODULE_FOLDER),
                                     QStringLiteral(VESK_PACKAGE_MODULE_FOLDER)}) {
        // The same folder twice would be searched twice and named twice in the failure text.
        if (!installed.isEmpty() && !folders.contains(installed)) {
            folders.append(installed);
        }
    }
    return folders;
}

namespace {

// Why the module in `folder` is not taken, empty when it may be loaded from `file`.
QString refusal(const QFileInfo& file) {
    // The path is already canonical, so this is the folder of the real file and not of a link to
    // it.
    if (othersMayChange(file.absolutePath())) {
        return u"odbijen: mapu mogu mijenjati i drugi korisnici"_s;
    }
    if (othersMayChange(file.absoluteFilePath())) {
        return u"odbijen: datoteku mogu mijenjati i drugi korisnici"_s;
    }
    return {};
}

// The module's library files in `folder`, whatever prefix and suffix the platform gives them.
QFileInfoList candidates(const QString& module, const QString& folder) {
    QFileInfoList found;
    const QFileInfoList named = QDir(folder).entryInfoList(
        {module + u".*"_s, u"lib"_s + module + u".*"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : named) {
        // The pattern "vesk-ftp.*" also matches, say, vesk-ftp.txt; only names the platform uses
        // for libraries stay.
        if (QLibrary::isLibrary(file.fileName())) {
            found.append(QFileInfo(file.canonicalFilePath()));
        }
    }
    return found;
}

} // namespace

LoadedModule loadModule(const QString& module, const QStringList& folders) {
    QStringList looked;
    for (const QString& folder : folders) {
        const QFileInfoList files = candidates(module, folder);
        QString why = files.isEmpty() ? u"nema ga"_s : QString();
        for (const QFileInfo& file : files) {
            why = refusal(file);
            if (!why.isEmpty()) {
                // A refused file does not end the search: the next file, then the next folder, is
                // tried. The folder's entry in the failure text gives the last file's reason.
                continue;
            }
            auto library = std::make_unique<QLibrary>(file.absoluteFilePath());
            if (library->load()) {
                return {std::move(library), QString()};
            }
            why = u"ne učitava se: "_s + library->errorString();
        }
        // A folder /opt/vesk without the module gives "/opt/vesk (nema ga)".
        looked.append(u"%1 (%2)"_s.arg(QDir::toNativeSeparators(folder), why));
    }
    return {nullptr, u"modul %1 nije učitan; tražen u: %2"_s.arg(module, looked.join(u"; "_s))};
}

} // namespace vesk
