/*
 * Captures a file's size, change time and content hash, so that two captures can be compared to
 * detect a change.
 */
#include "FileIdentity.h"

#include "AtomicFile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace vesk {

FileIdentity identityOf(const QString& path, const QByteArray& bytes) {
    return {bytes.size(), QFileInfo(path).lastModified(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

std::optional<FileIdentity> currentIdentity(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    // Read before the content: if the file is saved in between, the older time makes a later
    // comparison differ.
    const QDateTime modified = QFileInfo(path).lastModified();
    const FileContent content = readWholeFile(path);
    if (content.failure) {
        return std::nullopt;
    }
    return FileIdentity{content.bytes.size(), modified,
                        QCryptographicHash::hash(content.bytes, QCryptographicHash::Sha256)};
}

} // namespace vesk
