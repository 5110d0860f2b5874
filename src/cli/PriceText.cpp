#include "PriceText.h"

#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"

namespace vesk::cli {

QString priceText(const CalcState& state, const ProgramStamp& stamp) {
    QString text;
    for (const QString& line : calculationBody(state, false, stamp)) {
        text += line;
        text += u'\n';
    }
    return text;
}

} // namespace vesk::cli
