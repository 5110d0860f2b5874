#pragma once

#include <QString>

// A text taken from a received file (an action's name, a version, a stored figure), made
// fit for a box or a line: never longer than a line of a box, on one line, and unable to
// turn the direction of what follows it.
namespace vesk {

inline constexpr qsizetype kLongestFileText = 80;

// `text` cut after kLongestFileText characters, with "…" for the rest; control characters
// become spaces and format characters (direction overrides, isolates, joiners) are dropped.
QString fileText(const QString& text);

} // namespace vesk
