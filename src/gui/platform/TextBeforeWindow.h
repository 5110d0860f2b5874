#pragma once

#include <QString>

// What vesk tells on the command line before its window exists (its usage, a refused option):
// on the standard output or error it was given, or, for the windowed Windows program started
// from a console, which gives it no streams of its own, on that console.
namespace vesk {

void writeBeforeWindow(const QString& text, bool toStandardError);

} // namespace vesk
