#pragma once

#include "Clock.h"
#include "FolderLock.h"
#include "model/Desktop.h"
#include "model/PositionedBoxes.h"

#include <QString>

// What the document commands need of the world around them: the boxes, the user's default
// programs, today's date, the program folder (which holds "Ispisi" and "Ponude") and the
// version the footers name.
namespace vesk {

struct PdfOutput;

struct DocumentContext {
    PositionedBoxes& boxes;
    Desktop& desktop;
    const Clock& clock;
    QString programFolder;
    QString version; // major.minor.revision
    // How long a command waits for another Vesk window writing in the same folder.
    int lockWaitMilliseconds = FolderLock::kWaitMilliseconds;
    // Saving an offer as a PDF from the question after closing it; none offers no such choice.
    PdfOutput* pdf = nullptr;
};

} // namespace vesk
