/*
 * Copies a chosen row's code, pricing kind and scale flag into the calculation, and clears the
 * flags that show its four regions.
 */
#include "ServiceStart.h"

#include "catalogue/Catalogue.h"

namespace vesk {

void takeServiceOf(CalcState& state, const ServiceRow& row) {
    state.serviceCode = row.code;
    state.pricing = pricingKindOf(row);
    state.pricedByMapScale = row.scaleChoice;
}

void hideRegions(CalcState& state) {
    state.phasesShown = false;
    state.categoriesShown = false;
    state.scalesShown = false;
    state.pricePanelShown = false;
}

} // namespace vesk
