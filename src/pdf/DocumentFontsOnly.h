#pragma once

#include <QString>

// A process that draws one document and has read no fonts yet (vesk-calc's PDF writer) need not
// read the system's font configuration when the program's DejaVu Sans holds every character of
// that document: on Linux fontconfig parses some forty files and lists every installed font
// for it. A document with any other character keeps the system's fonts, which stand in for
// what DejaVu Sans lacks.
namespace vesk {

// Every character of `text` is one DejaVu Sans draws (regular and bold), or one drawn as
// nothing (a control or a direction isolate).
bool documentFontsCover(QStringView text);

// From here on the process's fonts are the ones it adds itself; before its first font only.
void useDocumentFontsOnly();

} // namespace vesk
