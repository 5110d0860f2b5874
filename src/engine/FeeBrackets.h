#pragma once

#include <span>

// The percentage brackets of the services priced by a share of the budget value.
// Bounds are in kuna; each table is contiguous, from minus to plus infinity.
namespace vesk {

struct FeeBracket {
    double fromKuna;  // the bound belongs to this bracket
    double belowKuna; // and this one to the next
    double ratePercent;
};

// Technical consulting of investors by electrical engineers ("KonzE").
std::span<const FeeBracket> electricalConsultingBrackets();

// Supervision of electrical works ("NEinst").
std::span<const FeeBracket> electricalSupervisionBrackets();

// The one bracket that holds a budget value in kuna.
const FeeBracket& bracketOf(std::span<const FeeBracket> brackets, double kuna);

} // namespace vesk
