#pragma once

#include <QString>

// Typed titles become file names in a documents folder only through here, so that no title
// names a file outside that folder or one the file system (or a Windows machine sharing the
// folder) cannot create.
namespace vesk {

// The title with every character a file name cannot hold (the separators "/" and "\",
// NUL and the other control characters, and < > : " | ? * that Windows refuses) replaced by
// "_", and so are its leading dots (no "." or "..", no hidden file); an empty title gives "_".
// A name Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any
// case, also before a dot) gets a "_" after it.
QString safeFileStem(const QString& title);

// Room kept after a stem for the number of a numbered document and a four-byte ending
// (".txt", ".pdf", ".bmp").
inline constexpr int kNumberRoomBytes = 10;
inline constexpr int kEndingBytes = 4;

// The stem cut at a character's end so that it, the room for a number and an ending fit
// `limitBytes` in UTF-8; a stem that fits stays whole.
QString fittedFileStem(const QString& stem, int limitBytes);

// The safe stem of `title`, fitted to the longest name the folder's file system takes: the
// stem every document of that title in that folder is named with.
QString documentFileStem(const QString& folder, const QString& title);

} // namespace vesk
