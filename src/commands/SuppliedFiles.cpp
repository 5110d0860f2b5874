/*
 * Probes the folders in list order and stops at the first one that holds a regular file.
 */
#include "SuppliedFiles.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

QString findSuppliedFile(const QStringList& folders, const QString& relativePath) {
    for (const QString& folder : folders) {
        // QDir reads an empty path as the current working directory, so an empty entry would
        // search there.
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

} // namespace vesk
