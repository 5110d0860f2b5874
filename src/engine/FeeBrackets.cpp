/*
 * Holds the percentage tables for electrical consulting and supervision, and finds the row whose
 * bounds enclose a kuna value.
 */
#include "FeeBrackets.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vesk {
namespace {

// Infinity leaves the first row open below and the last row open above, so every number finds a
// row.
constexpr double kNone = std::numeric_limits<double>::infinity();

// clang-format off
constexpr std::array kConsulting{
    //         from (kn)    below (kn)   rate %
    FeeBracket{-kNone,      403300,      0.64},
    FeeBracket{403300,      31446300,    0.5},
    FeeBracket{31446300,    kNone,       0.4},
};

// Each upper bound is repeated as the next lower bound; change both together, or values fall into
// a gap or an overlap.
constexpr std::array kSupervision{
    //         from (kn)    below (kn)   rate %
    FeeBracket{-kNone,      81400,       3.8},
    FeeBracket{81400,       240500,      3.5},
    FeeBracket{240500,      403300,      2.8},
    FeeBracket{403300,      662300,      2.64},
    FeeBracket{662300,      810300,      2.4},
    FeeBracket{810300,      1032300,     2.3},
    FeeBracket{1032300,     1106300,     2.2},
    FeeBracket{1106300,     4066300,     2},
    FeeBracket{4066300,     8136300,     1.9},
    FeeBracket{8136300,     12206300,    1.7},
    FeeBracket{12206300,    18866300,    1.64},
    FeeBracket{18866300,    31466300,    1.55},
    FeeBracket{31466300,    kNone,       1.5},
};
// clang-format on

} // namespace

std::span<const FeeBracket> electricalConsultingBrackets() {
    return kConsulting;
}

std::span<const FeeBracket> electricalSupervisionBrackets() {
    return kSupervision;
}

// 81 400 kn belongs to the row that starts there, at 3.5 percent, not to the 3.8 row. The table
// must not be empty, and the reference lives only as long as the table behind the span.
const FeeBracket& bracketOf(std::span<const FeeBracket> brackets, double kuna) {
    const auto found = std::find_if(brackets.begin(), brackets.end(), [&](const FeeBracket& b) {
        return kuna >= b.fromKuna && kuna < b.belowKuna;
    });
    // Only a value that is not a number lies in no bracket.
    return found != brackets.end() ? *found : brackets.back();
}

} // namespace vesk
