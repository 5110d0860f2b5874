#pragma once

#include <QString>
#include <optional>

// A number given on the command line or in a batch cell. A single "." with no "," is the
// decimal point ("7.5" is "7,5"); once a "," is there, it is the decimal comma and "." groups
// thousands the Croatian way ("1.234,5"); several "." without a "," group too ("1.500.000").
namespace vesk::cli {

// The text as the window's boxes read it: the same number with a decimal comma. A text that
// is no number comes back trimmed but otherwise as given, for the box to refuse.
QString boxNumberText(const QString& text);

// The number the text stands for; nothing when it is none.
std::optional<double> flagNumber(const QString& text);

} // namespace vesk::cli
