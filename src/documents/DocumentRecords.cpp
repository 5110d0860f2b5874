/*
 * Turns calculations and offers into entries for the register of offers. A single calculation is
 * recorded in one go, while an offer's entry grows by one service with each calculation added, its
 * totals being set anew each time. Both paths meet in setTotals, so tax and cents are worked out
 * alike, and recordDocument hands the finished entry to the recorder.
 */
#include "DocumentRecords.h"

#include "CalculationBody.h"
#include "PdfDocumentContent.h"
#include "engine/Currency.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"
#include "register/OfferRecorder.h"

#include <cmath>

namespace vesk {

namespace {

// The amount as the documents show it with two decimals, in cents.
std::int64_t shownCents(double amount) {
    // Multiplying can fall just short of a whole number: 0.29 * 100 is 28.999999999999996, which
    // truncation would make 28 and llround makes 29.
    return std::llround(shownValue(amount, NumberPattern::Cents) * 100.0);
}

void setTotals(DocumentRecord& record, double chosen, double vatRate) {
    const TaxedAmount taxed = taxOn(chosen, vatRate);
    record.chosenCents = shownCents(chosen);
    record.vatCents = shownCents(taxed.vat);
    record.totalCents = shownCents(taxed.gross);
}

RegisteredService serviceOf(const CalcState& state) {
    return RegisteredService{state.serviceCode, state.title};
}

} // namespace

DocumentRecord calculationRecord(const CalcState& state, DocumentKind kind, const QString& path,
                                 QDate date) {
    DocumentRecord record;
    record.document = path;
    record.kind = kind;
    record.date = date;
    // The placeholder is not a name the user typed, so it is recorded as empty.
    record.jobName = state.jobName == kJobNamePlaceholder ? QString() : state.jobName;
    record.services = {serviceOf(state)};
    record.value = state.budgetValue.value_or(0.0);
    record.valueCurrency = state.currency.entryLabel();
    record.currency = state.currency.priceLabel();
    setTotals(record, chosenAmountShown(state), state.vatRate);
    record.files = {path};
    return record;
}

DocumentRecord offerWithCalculation(DocumentRecord offer, const CalcState& state,
                                    const DocumentState& documents, QDate date) {
    // An empty document path marks a new offer. The fields set in this block stay as the first
    // calculation left them, apart from the value, which is summed below.
    if (offer.document.isEmpty()) {
        offer = DocumentRecord{};
        offer.document = documents.offerPath;
        offer.kind = DocumentKind::Offer;
        offer.offerNumber = offerNumber(documents.offerName);
        offer.jobName = documents.offerRecord.jobName == kJobNamePlaceholder
                            ? QString()
                            : documents.offerRecord.jobName;
        offer.valueCurrency = state.currency.entryLabel();
        offer.files = {documents.offerPath};
    }
    offer.date = date;
    // Services are not merged: the same service added twice is listed twice.
    offer.services.append(serviceOf(state));
    offer.value += state.budgetValue.value_or(0.0);
    offer.currency = state.currency.priceLabel();
    // The totals are replaced, not added to, so offerTotal must already include this calculation.
    setOfferTotals(offer, documents.offerTotal, state.vatRate);
    return offer;
}

void setOfferTotals(DocumentRecord& offer, double offerTotal, double vatRate) {
    setTotals(offer, offerTotal, vatRate);
}

QString recordDocument(DocumentContext& context, const DocumentRecord& record) {
    // An empty result means either success or no register; callers cannot tell the two apart.
    return context.recorder == nullptr ? QString() : context.recorder->record(record);
}

} // namespace vesk
