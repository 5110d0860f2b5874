#pragma once

#include "DocumentContext.h"
#include "DocumentState.h"
#include "engine/CalcState.h"
#include "register/RegisterEntry.h"

#include <QString>

// What the documents bring to the register of offers, with the figures they write: the
// chosen amount, its tax to the cent and the total with tax, in the currency of the amounts.
namespace vesk {

// The calculation on display as the document at `path` of `kind` writes it.
DocumentRecord calculationRecord(const CalcState& state, DocumentKind kind, const QString& path,
                                 QDate date);

// The open offer after the calculation on display was added to it (`offer` is what it held
// before; an empty record for a new offer).
DocumentRecord offerWithCalculation(DocumentRecord offer, const CalcState& state,
                                    const DocumentState& documents, QDate date);

// The offer's tax and total at the rate of `vatRate`, from its sum as its text file totals it.
void setOfferTotals(DocumentRecord& offer, double offerTotal, double vatRate);

// Records through the context's recorder, when there is one; the sentence of a failure to
// add to the document's own note, empty when it was recorded or there is no register.
QString recordDocument(DocumentContext& context, const DocumentRecord& record);

} // namespace vesk
