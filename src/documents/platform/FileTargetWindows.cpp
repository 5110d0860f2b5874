#include "documents/FileTarget.h"
#include "documents/SystemErrors.h"

#include <QFile>
#include <QFileInfo>

namespace vesk {

// Windows has no pipes or devices under a file name a user picks: what stands there is a
// file, a folder or a link.
FileTarget fileTargetAt(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return FileTarget::DanglingLink;
    }
    if (!info.exists()) {
        return FileTarget::Missing;
    }
    return info.isDir() ? FileTarget::Folder : FileTarget::Regular;
}

std::optional<WriteFailure> writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size()) {
        return WriteFailure{static_cast<int>(file.error()), fileErrorText(file.error()), false};
    }
    return std::nullopt;
}

// NTFS and FAT take 255 characters in a name, which the portable limit in bytes stays within.
int nameLimitBytes(const QString& /*folder*/) {
    return 255;
}

} // namespace vesk
