#include "PriceText.h"

#include "documents/CalculationBody.h"
#include "documents/CalculationReport.h"

namespace vesk::cli {

QString priceText(CalcState& state, const WindowModel& window, const ProgramStamp& stamp) {
    updateCategoryLabel(state, window);
    QString text;
    for (const QString& line : calculationBody(state, window, false, stamp)) {
        text += line;
        text += u'\n';
    }
    return text;
}

} // namespace vesk::cli
