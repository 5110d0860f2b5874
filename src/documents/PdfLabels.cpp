/*
 * Gathers the label texts a PDF needs from the calculation state.
 */
#include "PdfLabels.h"

#include "OneLine.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString withoutColon(QString caption) {
    if (caption.endsWith(u':')) {
        caption.chop(1);
    }
    return caption;
}

} // namespace

// The values are matched to the fields by position, and since all are strings, a swapped pair
// would still compile.
PdfLabels pdfLabels(const CalcState& state) {
    return {state.jobName,
            withoutColon(state.inputHeading),
            state.hourPriceText,
            state.currency.priceLabel(),
            oneLine(state.deviationNote),
            state.adjustmentNote};
}

} // namespace vesk
