#pragma once

#include "engine/CalcState.h"

#include <QString>

// The values of a calculation that the window's elements hold and the calculation state does
// not: the PDF documents read them here, and only here, in the same place as the text report.
namespace vesk {

struct PdfLabels {
    QString jobName;        // the name box, placeholder included
    QString valueCaption;   // "Proračunska vrijednost", "Obračunske jedinice"
    QString hourPrice;      // the norm-hour price as shown
    QString totalsCurrency; // the currency of the amounts
    QString deviationNote;  // one line; empty for none
    QString adjustmentNote; // empty for none

    bool operator==(const PdfLabels&) const = default;
};

PdfLabels pdfLabels(const CalcState& state);

} // namespace vesk
