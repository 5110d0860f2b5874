#pragma once

#include "WriteFailure.h"
#include "engine/Currency.h"
#include "model/PositionedBoxes.h"

#include <QString>

// The boxes of the document commands: the overwrite question, the question after an offer
// is closed, the report of a write that failed and of a view that failed, and the status line
// notes that say where a document went.
namespace vesk {

enum class OverwriteChoice {
    Overwrite, // "Na&tpiši"
    New,       // "&Nova": a numbered file beside the earlier one
    Cancelled, // the box closed (Esc): nothing is written
};

// (window left + width / 3, window top + height / 10): where the document questions go.
BoxPoint documentQuestionPoint(const WindowGeometry& geometry);

// " Natpisati ili stvoriti novu datoteku" with "Na&tpiši" and "&Nova"; closing the box
// chooses neither.
OverwriteChoice askOverwrite(PositionedBoxes& boxes);

// " Pregled upravo gotove ponude" with "Da" and "Ne", and "Spremi kao &PDF" when the offer
// can be saved so; closing the box answers "Ne".
enum class ClosedOfferChoice { View, Nothing, SavePdf };
ClosedOfferChoice askAfterClosingOffer(PositionedBoxes& boxes, const QString& offerName,
                                       bool offerPdf);

// Under the title "Vesk", with the platform's own button and place: "Datoteku koristi drugi
// program!" for a busy file, else the error's number, a blank and its description.
void showWriteFailure(PositionedBoxes& boxes, const WriteFailure& failure);

// " Ponuda u drugoj valuti": the open offer holds amounts of one currency only; a calculation
// in another waits until the offer is closed.
void showOfferInOtherCurrency(PositionedBoxes& boxes, Currency offer, Currency calculation);

// A view that could not open the document: " Datoteke nema" with "Tražena datoteka nije
// nađena!" and the path when it is gone, else " Nema programa za uvid", saying that no
// program opens files of its kind. Shown where the caller placed the box.
void showViewFailure(PositionedBoxes& boxes, const QString& path);

// The status line notes, each naming the file.
enum class StoredDocument { Report, OfferPage, ClosedOffer, WindowPicture };
// `registerFailure`: why the document is missing from the register of offers, added after.
void noteStored(PositionedBoxes& boxes, StoredDocument document, const QString& path,
                const QString& registerFailure = {});
void noteNothingStored(PositionedBoxes& boxes); // the overwrite question closed
void noteNoOpenOffer(PositionedBoxes& boxes);

} // namespace vesk
