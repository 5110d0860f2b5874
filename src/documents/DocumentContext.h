#pragma once

#include "CalculationSource.h"
#include "Clock.h"
#include "FolderLock.h"
#include "model/Desktop.h"
#include "model/PositionedBoxes.h"
#include "register/OfferRecorder.h"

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
    // The register of offers each document is recorded in; none records nothing.
    OfferRecorder* recorder = nullptr;
    // The calculation the PDFs carry; none attaches nothing.
    const CalculationSource* calculation = nullptr;
};

} // namespace vesk
