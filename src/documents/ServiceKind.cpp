#include "ServiceKind.h"

namespace vesk {

bool writesWithoutPhases(const CalcState& state) {
    return state.serviceCode == u"KonzA" || state.serviceCode == u"KonzE" || state.supervision;
}

bool writesNormHours(const CalcState& state) {
    return state.serviceCode != u"NEinst" && state.serviceCode != u"Einst" &&
           state.serviceCode != u"KonzE";
}

bool writesPhaseNormHours(const CalcState& state) {
    return state.serviceCode != u"Einst";
}

} // namespace vesk
