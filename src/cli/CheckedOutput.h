#pragma once

#include <QByteArray>
#include <QIODevice>

// Writes to standard output that are checked: a full disk or a closed pipe is a failure the
// run reports, never a file cut short under an exit status of success.
namespace vesk::cli {

// All of `bytes`; false when the device took less.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// The line for standard error when standard output could not be written.
QByteArray outputFailedText(const QIODevice& out);

} // namespace vesk::cli
