/*
 * Gives each service family its standard numbered phase names as a new list, which a row builder
 * may then alter entry by entry.
 */
#include "FamilyDefaults.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QStringList defaultPhaseNames(ServiceFamily family) {
    switch (family) {
    case ServiceFamily::Design:
        return {u"1. Provjera zadatka"_s,   u"2. Idejno rješenje"_s, u"3. Idejni projekt"_s,
                u"4. Lokacijska dozvola"_s, u"5. Glavni projekt"_s,  u"6. Građevna dozvola"_s,
                u"7. Izvedbeni projekt"_s,  u"8. Troškovnik"_s};
    case ServiceFamily::SpatialPlan:
        return {u"1. Polazišta"_s, u"2. Ciljevi prost. uređ."_s, u"3. Nacrt prijedloga pl."_s,
                u"4. Prijedlog pl. za j. r."_s, u"5. Donošenje plana"_s};
    // Both families leave the switch here, so a row filled from the empty list has a phaseCount of
    // 0.
    case ServiceFamily::Supervision:
    case ServiceFamily::Consulting:
        break;
    }
    return {};
}

} // namespace vesk
