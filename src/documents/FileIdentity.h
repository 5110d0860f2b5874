#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a file was when the program last read or wrote it: its size, the time of its last change
// and a hash of its content. A save by another window or program changes at least one of them.
namespace vesk {

struct FileIdentity {
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash; // SHA-256 of the content

    bool operator==(const FileIdentity&) const = default;
};

// The file at `path` that holds `bytes`, just read from it or written to it.
FileIdentity identityOf(const QString& path, const QByteArray& bytes);

// The file at `path` as it is now; nothing when there is none or it cannot be read.
std::optional<FileIdentity> currentIdentity(const QString& path);

} // namespace vesk
