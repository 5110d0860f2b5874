#pragma once

#include "engine/PricingKind.h"

#include <QStringView>

// What the catalogue names for a service code, for states the tests build by hand.
namespace vesk::testing_support {

inline PricingKind pricingOfCode(QStringView code) {
    if (code == u"Einst") {
        return PricingKind::ElectricalDesign;
    }
    if (code == u"NEinst") {
        return PricingKind::ElectricalSupervision;
    }
    if (code == u"KonzE") {
        return PricingKind::ElectricalConsulting;
    }
    if (code == u"KonzA") {
        return PricingKind::Consulting;
    }
    return PricingKind::NormHours;
}

} // namespace vesk::testing_support
