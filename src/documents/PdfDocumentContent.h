#pragma once

#include "OfficeDetails.h"
#include "PdfContent.h"
#include "PdfLabels.h"
#include "ProgramStamp.h"
#include "engine/CalcState.h"

#include <QString>
#include <cstdint>
#include <vector>

// The content of the PDF documents, built from the calculation: a report of the calculation
// on display, and an offer of the calculations added to it. The figures are those the text
// documents write, in the same form.
namespace vesk {

// What heads every document: the office, the job from the name box, the program and the date.
struct PdfHead {
    OfficeDetails office;
    QString jobName; // the name box; its placeholder names no job
    ProgramStamp stamp;
};

// The calculations of an offer as they were added, kept until the next offer starts.
struct PdfOfferRecord {
    QString offerName; // "ponuda br 3"
    QString jobName;   // the name box when the offer was started
    std::vector<PdfCalculation> calculations;
    double total = 0.0; // the offer's sum, as its text file totals it
    bool closed = false;
    double vatRate = 25.0; // at closing
    QString currency;      // at closing

    bool operator==(const PdfOfferRecord&) const = default;
};

// The calculation on display, with the share of the budget value a report adds.
PdfCalculation pdfCalculation(const CalcState& state, const PdfLabels& labels);

// The report of one calculation; `title` names the document as the text report's file name does.
PdfDocument pdfReport(const PdfCalculation& calculation, const QString& title, const PdfHead& head);

// The offer with every calculation, the summary table, the tax and the grand total.
PdfDocument pdfOffer(const PdfOfferRecord& offer, double vatRate, const QString& currency,
                     const PdfHead& head);

// The offer's number in "ponuda br 3": "3".
QString offerNumber(const QString& offerName);

} // namespace vesk
