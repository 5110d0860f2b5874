#pragma once

#include "WriteFailure.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What stands at a document's path, and the writes for what is not a regular file. A device
// or a pipe is written where it stands, never replaced by a regular file; a symbolic link is
// followed to what it names. fileTargetAt, writeInPlace and nameLimitBytes are each system's
// own (platform/).
namespace vesk {

enum class FileTarget {
    Missing,      // nothing there yet
    Regular,      // a regular file, or a link to one
    Folder,       // a folder, or a link to one
    Fifo,         // a named pipe
    CharDevice,   // a character device (/dev/null, a terminal)
    BlockDevice,  // a disk or a partition
    Socket,       // a local socket
    DanglingLink, // a symbolic link to nothing
};

FileTarget fileTargetAt(const QString& path);

// The bytes written into the pipe or the character device at `path`, without truncating or
// replacing it. A pipe nobody reads is refused rather than waited for.
std::optional<WriteFailure> writeInPlace(const QString& path, const QByteArray& bytes);

// The failure for the system's error `number` (errno), in the user's words.
WriteFailure systemWriteFailure(int number);

// A path as the system writes it (back slashes on Windows).
QString shownPath(const QString& path);

// The refusal for a target that is neither written in place nor replaced, in the user's words;
// nothing for a missing or regular file, a pipe or a character device.
std::optional<WriteFailure> refusalFor(FileTarget target, const QString& path);

// The largest name in bytes a file in `folder` may have: the folder's file system asked where
// it can be, else 255.
int nameLimitBytes(const QString& folder);

} // namespace vesk
