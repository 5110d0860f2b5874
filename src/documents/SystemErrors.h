#pragma once

#include <QFileDevice>
#include <QString>

// The errors the system reports for a file, in the words the user reads: one Croatian
// sentence for each, whatever the system's own language.
namespace vesk {

// The sentence for the system's error number (errno); a number without its own sentence
// gets a general one.
QString systemErrorText(int number);

// The sentence for Qt's own code, when the system set no number.
QString fileErrorText(QFileDevice::FileError error);

// The error number (errno) of the file operation that failed last on this thread, 0 when the
// system set none since clearSystemError(). Windows' file calls set no errno: their own code
// is told by its errno twin, so that a failure reads alike on every system (platform/).
void clearSystemError();
int lastSystemError();

} // namespace vesk
