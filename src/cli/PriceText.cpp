/*
 * Joins the body lines of a calculation into one text, after refreshing the category label in the
 * caller's `state`.
 */
#include "PriceText.h"

#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"

namespace vesk::cli {

QString priceText(CalcState& state, const ProgramStamp& stamp) {
    updateCategoryLabel(state);
    QString text;
    for (const QString& line : calculationBody(state, false, stamp)) {
        text += line;
        text += u'\n';
    }
    return text;
}

} // namespace vesk::cli
