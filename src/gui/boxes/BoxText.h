#pragma once

#include <QString>
#include <QStringList>

// A box's text as the box shows it, whatever its length: long lines cut, and lines that hold
// tabs set as the rows of a table whose columns line up.
namespace vesk {

// The text's lines, CR LF and CR as line breaks; at most kMostBoxLines lines of at most
// kLongestBoxLine characters, "…" where something was left out. The last lines, where a box
// asks its question, stay.
inline constexpr qsizetype kMostBoxLines = 60;
inline constexpr qsizetype kLongestBoxLine = 1000;
QStringList boxLines(const QString& text);

// `lines` with only `kept` of them, the ones in the middle given up for a "…" line.
QStringList shortenedLines(const QStringList& lines, qsizetype kept);

// `lines` with a place to break after every 40 characters of one word (a zero-width space),
// for a box too wide for its screen.
QStringList brokenWords(const QStringList& lines);

// Whether the lines hold a table, which only rich text lines up.
bool needsMarkup(const QStringList& lines);
// The lines as rich text: each line escaped, a run of lines with tabs as a table with the
// first column at the left and the others at the right.
QString boxMarkup(const QStringList& lines);

} // namespace vesk
