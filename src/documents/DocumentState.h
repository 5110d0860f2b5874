#pragma once

#include "OfferNumberLock.h"
#include "PdfDocumentContent.h"
#include "engine/Currency.h"
#include "pdfattach/PdfAttachments.h"
#include "register/RegisterEntry.h"

#include <QString>
#include <cstdint>

// What the window remembers about the documents written in this run: the report last
// written and the open offer. Nothing of it is persisted.
namespace vesk {

struct DocumentState {
    QString lastDocumentPath; // the document written last; empty when none is remembered

    QString offerName;         // "ponuda br " and the number; empty before the first offer
    QString offerPath;         // the offer's file, kept after closing so it can be viewed
    bool offerStarted = false; // the open offer's cover page is written
    int offerCalcCount = 0;    // calculations in the open offer
    double offerTotal = 0.0;   // sum of their chosen amounts as shown, to the cent
    Currency offerCurrency = Currency::None; // the currency of the open offer's amounts
    OfferNumberLock offerLock;               // the open offer's number, held until it is closed

    // The calculations of the open or last closed offer, for its PDF document.
    PdfOfferRecord offerRecord;
    // The open or last closed offer as the register of offers holds it, and the saved
    // calculation of each of its calculations, which its PDF carries.
    DocumentRecord offerEntry;
    std::vector<PdfAttachment> offerCalculations;
};

} // namespace vesk
