#pragma once

#include "documents/WriteFailure.h"
#include "model/PositionedBoxes.h"

#include <QString>

// The boxes of the print and snapshot commands.
namespace vesk {

// " Ne može": nothing chosen to print, at the document questions' place.
void showNothingToPrint(PositionedBoxes& boxes);

// "  Nema mape": neither stored reports nor offers, at `point`.
void showNoStoredPrints(PositionedBoxes& boxes, BoxPoint point);

// "Printing File...": a stored file that could not be read or printed, with the platform's
// own button and place.
void showPrintFileError(PositionedBoxes& boxes, const QString& description);

// " Prevelika slika": the window is wider than the page takes; under button 19 / 1.2.
void showSnapshotTooWide(PositionedBoxes& boxes);

// "Vesk": the error's number, five spaces and its description, with the platform's own
// button and place.
void showDeviceFailure(PositionedBoxes& boxes, const WriteFailure& failure);

} // namespace vesk
