#include "SuppliedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString findSuppliedFile(const QStringList& folders, const QString& relativePath) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) {
            continue;
        }
        const QFileInfo file(QDir(folder).filePath(relativePath));
        if (file.isFile()) {
            return QDir::toNativeSeparators(file.absoluteFilePath());
        }
    }
    return {};
}

QStringList installedDocumentFolders(const QString& executableFolder) {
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
