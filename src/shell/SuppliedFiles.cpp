/*
 * Works out the two folders where the program's documents may lie, the executable's own first,
 * without testing that they exist.
 */
#include "SuppliedFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QStringList installedDocumentFolders(const QString& executableFolder) {
    // QDir takes an empty path as the current directory, which is no place of ours.
    if (executableFolder.isEmpty()) {
        return {};
    }
    const QDir executable(executableFolder);
    return {
        QDir::toNativeSeparators(executable.absolutePath()),
        QDir::toNativeSeparators(QDir::cleanPath(executable.absoluteFilePath(u"../share/vesk"_s)))};
}

QStringList installedDocumentFolders() {
    return installedDocumentFolders(QCoreApplication::applicationDirPath());
}

} // namespace vesk
