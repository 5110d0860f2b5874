#pragma once

// How the chosen service is priced, set once when it is chosen (the catalogue names it).
namespace vesk {

enum class PricingKind {
    NormHours,             // design services, spatial plans, supervision: the curves' norm hours
    Consulting,            // "KonzA": norm hours without phases
    ElectricalDesign,      // "Einst": a percentage fee spread over its phases
    ElectricalSupervision, // "NEinst": a percentage of the value
    ElectricalConsulting,  // "KonzE": a percentage of the value
};

} // namespace vesk
