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

} // namespace vesk
