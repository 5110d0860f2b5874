#pragma once

#include "WriteFailure.h"
#include "model/PositionedBoxes.h"

#include <QString>

// The boxes of the document commands: the overwrite question, the question after an offer
// is closed, and the report of a write that failed.
namespace vesk {

enum class OverwriteChoice { Overwrite, New };

// (window left + width / 3, window top + height / 10): where the document questions go.
BoxPoint documentQuestionPoint(const WindowGeometry& geometry);

// " Natpisati ili stvoriti novu datoteku" with "Na&tpiši" and "&Nova"; closing the box
// counts as "&Nova".
OverwriteChoice askOverwrite(PositionedBoxes& boxes);

// " Pregled upravo gotove ponude" with "Da" and "Ne"; true for "Da".
bool askToViewOffer(PositionedBoxes& boxes, const QString& offerName);

// Under the title "Vesk", with the platform's own button and place: "Datoteku koristi drugi
// program!" for a busy file, else the error's number, a blank and its description.
void showWriteFailure(PositionedBoxes& boxes, const WriteFailure& failure);

} // namespace vesk
