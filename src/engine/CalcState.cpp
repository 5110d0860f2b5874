/*
 * Stores the hour price's figure and text together, so that the label and the sums agree, and
 * words the chosen category or map scale for documents.
 */
#include "CalcState.h"

namespace vesk {

void setHourPrice(CalcState& state, const ShownNumber& price) {
    setHourPrice(state, price.shown(), price.text());
}

void setHourPrice(CalcState& state, double price, const QString& typed) {
    state.hourPrice = price;
    state.hourPriceText = typed;
}

QString categoryLabel(const CalcState& state) {
    if (state.categoriesShown && state.category) {
        return state.category->numeral();
    }
    // Also reached when the category frame shows but nothing is chosen in it.
    if (state.scalesShown && mapScaleIndex(state.mapScale)) {
        return QStringLiteral("Mj 1:") + QString::number(state.mapScale);
    }
    return {};
}

} // namespace vesk
