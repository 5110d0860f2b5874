#pragma once

#include "PrintDevices.h"
#include "PrintLines.h"
#include "documents/DocumentContext.h"

#include <QByteArray>
#include <QList>

// The stored reports and offers picked in the open dialog: printed line by line (menu
// "Ispis - &odabir") or opened for reading (menu "Pregled - oda&bir").
namespace vesk {

// The file's lines as the text print puts them, in code page 1250, each from column 1.
QList<PrintLine> storedFilePrint(const QByteArray& bytes);

// Picks a file in "Ispisi" and prints it in Courier New 10 pt after the printer dialog; an
// "htm" file goes to the browser instead. With neither "Ispisi" nor "Ponude" there, the
// "Nema pohranjenih ispisa!" box. True when the file was printed.
bool printStoredFile(DocumentContext& context, PrintDevices& devices);

// Picks a file in "Ispisi" and opens a "txt" or "htm" file with the user's default program;
// any other file is left alone. True when a file was handed to the default program.
bool viewStoredFile(DocumentContext& context, PrintDevices& devices);

} // namespace vesk
