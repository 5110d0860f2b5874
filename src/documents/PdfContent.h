#pragma once

#include "OfficeDetails.h"
#include "pdfattach/PdfAttachments.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A report or an offer as a PDF document lays it out: plain texts, every figure already in
// the form the text documents write it. The words are the document's own; the layout only
// places them.
namespace vesk {

struct PdfField {
    QString label;
    QString value;

    bool operator==(const PdfField&) const = default;
};

enum class PdfAlign { Left, Right };

// A table with a head row, body rows and an optional closing row (the totals).
struct PdfTable {
    QStringList head;
    std::vector<PdfAlign> align; // one per column
    std::vector<QStringList> rows;
    QStringList total; // empty for none

    bool operator==(const PdfTable&) const = default;
};

// One calculation: its service, the input and price, the phases, the totals with the tax.
struct PdfCalculation {
    QString title;                  // the service's title
    std::vector<PdfField> facts;    // value, category or scale, norm-hour range, hour price
    QStringList notes;              // the deviation and the adjustment
    PdfTable phases;                // the phases and the total; only the total for some services
    std::vector<PdfField> taxLines; // the tax and the amount with tax
    QString amount;                 // the chosen amount as shown, for the offer's summary
    QString budgetShare;            // "To je ... % od proračunske vrijednosti"; empty for none

    bool operator==(const PdfCalculation&) const = default;
};

enum class PdfKind { Report, Offer };

struct PdfDocument {
    PdfKind kind = PdfKind::Report;
    // The PDF's own metadata.
    QString title;
    QString author;
    QString subject;
    QString creator;

    OfficeDetails office;
    QString heading;               // "Izračun cijene usluge", "Ponuda br. 3"
    std::vector<PdfField> details; // the job, the date, the offer's number
    std::vector<PdfCalculation> calculations;
    QString summaryHeading;
    std::optional<PdfTable> summary; // an offer's calculations and their sum
    std::vector<PdfField> summaryTax;
    QStringList footer;        // the program lines
    QString pageNumberPattern; // "Stranica %1 od %2"
    // The saved calculations the file carries; a printed copy has none.
    std::vector<PdfAttachment> attachments;

    bool operator==(const PdfDocument&) const = default;
};

} // namespace vesk
