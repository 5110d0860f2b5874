/*
 * Wraps the calculation body in a job-name head and pads it to a page, and derives the document's
 * title.
 */
#include "CalculationReport.h"

#include "CalculationBody.h"
#include "TextColumns.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString documentTitle(const CalcState& state) {
    QString title = state.jobName != kJobNamePlaceholder ? state.jobName : state.title;
    // Takes the blanks out as well: "PLAN 1 : 500" becomes "PLAN500".
    if (state.pricedByMapScale) {
        title.remove(u" 1 : "_s);
    }
    if (state.pricing == PricingKind::ElectricalConsulting ||
        state.pricing == PricingKind::Consulting) {
        title.remove(u"TEHNIČKO "_s);
    }
    return title;
}

QStringList reportLines(const CalcState& state, const ProgramStamp& stamp) {
    TextColumns out;
    out.emptyLines(1);
    out.centred(state.jobName);
    out.endLine();
    out.emptyLines(2);
    writeCalculationBody(out, state, true, stamp);
    QStringList lines = out.lines();
    // Padding comes last, once the number of lines written is known.
    padLines(lines, kPageLines);
    return lines;
}

} // namespace vesk
