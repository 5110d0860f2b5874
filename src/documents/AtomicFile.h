#pragma once

#include "WriteFailure.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Whole-file writes that never leave a document half-written: the content goes to a
// temporary file beside the target, which then replaces the target in one rename.
namespace vesk {

// Writes `bytes` as the file at `path`. On a failure the earlier file, if any, stays as it was.
std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes);

// The whole file, or the failure that kept it from being read.
struct FileContent {
    QByteArray bytes;
    std::optional<WriteFailure> failure;
};
FileContent readWholeFile(const QString& path);

// Creates the folder (and its parents) unless it exists.
std::optional<WriteFailure> ensureFolder(const QString& path);

} // namespace vesk
