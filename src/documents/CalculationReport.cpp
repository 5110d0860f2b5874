/*
 * Builds the report's page around the shared calculation body, and derives two texts from the
 * state: the document title and the category label. updateCategoryLabel changes the state, and the
 * body prints that label, so it has to run before reportLines to take effect.
 */
#include "CalculationReport.h"

#include "CalculationBody.h"
#include "TextColumns.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString documentTitle(const CalcState& state) {
    QString title = state.jobName != kJobNamePlaceholder ? state.jobName : state.title;
    // The removals below apply to a typed job name as well as to the service title, and take out
    // every occurrence.
    if (state.pricedByMapScale) {
        title.remove(u" 1 : "_s);
    }
    if (state.pricing == PricingKind::ElectricalConsulting ||
        state.pricing == PricingKind::Consulting) {
        title.remove(u"TEHNIČKO "_s);
    }
    return title;
}

void updateCategoryLabel(CalcState& state) {
    static const std::array<QString, kScaleCount> kScales{u"Mj 1:1000"_s, u"Mj 1:2000"_s,
                                                          u"Mj 1:5000"_s};
    static constexpr std::array<int, kScaleCount> kScaleDenominators{1000, 2000, 5000};
    if (state.categoriesShown && state.category > 0) {
        state.categoryLabel = romanCategory(state.category);
    }
    // Runs second, so a matching scale overrides a category label set above. The two arrays are
    // parallel: index 1 pairs 2000 with "Mj 1:2000".
    if (state.scalesShown) {
        for (size_t k = 0; k < kScaleCount; ++k) {
            if (state.mapScale == kScaleDenominators[k]) {
                state.categoryLabel = kScales[k];
            }
        }
    }
}

QStringList reportLines(const CalcState& state, const ProgramStamp& stamp) {
    TextColumns out;
    out.emptyLines(1);
    out.centred(state.jobName);
    out.endLine();
    out.emptyLines(2);
    writeCalculationBody(out, state, true, stamp);
    QStringList lines = out.lines();
    padLines(lines, kPageLines);
    return lines;
}

} // namespace vesk
