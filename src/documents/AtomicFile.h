#pragma once

#include "WriteFailure.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file writes that never leave a document half-written: the content goes to a
// temporary file beside the target, which then replaces the target in one rename. Only a
// regular file (or a link to one) or a missing one is replaced so; a pipe or a character
// device is written where it stands, and a disk, a socket, a folder or a link to nothing is
// refused with a sentence that says why.
namespace vesk {

// More than any document or calculation of the program holds, and little enough to read
// whole into memory.
inline constexpr qint64 kLargestReadFile = qint64{64} * 1024 * 1024;

// Writes `bytes` as the file at `path`. On a failure the earlier file, if any, stays as it was.
std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes);

// The whole file, or the failure that kept it from being read; anything but a regular file
// (or a link to one) is refused, and so is one longer than `largest` bytes, before it is read.
struct FileContent {
    QByteArray bytes;
    std::optional<WriteFailure> failure;
    bool tooLarge = false; // refused for its size: `failure` says only that
};
FileContent readWholeFile(const QString& path, qint64 largest = kLargestReadFile);

// Creates the folder (and its parents) unless it exists.
std::optional<WriteFailure> ensureFolder(const QString& path);

} // namespace vesk
