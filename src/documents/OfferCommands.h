#pragma once

#include "DocumentContext.h"
#include "DocumentState.h"
#include "engine/CalcState.h"

#include <QString>
#include <optional>

// The offer commands of the toolbar: create (button 15, menu "&Stvaranje"), view (button 16,
// menu "U&vid") and close (button 17, menu "&Zatvaranje"). Each write replaces the offer's
// file in one step, so the offer on disk is always whole; a failed write leaves the file and
// the offer's state as they were. The caller marks the pressed button on the boxes.
namespace vesk {

// The folder of the offers under the program folder.
QString offerFolder(const QString& programFolder);

// The text file of the offer named `offerName` ("ponuda br 3") in `folder`.
QString offerPathFor(const QString& folder, const QString& offerName);

// Adds the calculation on display to the open offer, starting and numbering a new offer in
// "Ponude" when none is open. Returns the offer's path; nothing when there was nothing to add
// or the write failed (its box shown).
std::optional<QString> createOffer(DocumentContext& context, const CalcState& state,
                                   DocumentState& documents);

// Opens the offer, open or closed, with the user's default program; with none, the
// file-missing message under button 16, and under it too why an offer did not open. True
// when it opened.
bool viewOffer(DocumentContext& context, const DocumentState& documents);

// Cuts the open offer's last page, appends the totals and asks whether to view it. With no
// open offer it writes nothing and says so in the status line. Returns the path of the
// closed offer.
std::optional<QString> closeOffer(DocumentContext& context, const CalcState& state,
                                  DocumentState& documents);

} // namespace vesk
