/*
 * Turns an Outcome into its enumerator's spelling, as a string literal the caller need not free.
 */
#include "Outcome.h"

namespace vesk {

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Done:
        return "Done";
    case Outcome::OutOfRange:
        return "OutOfRange";
    case Outcome::CategoryRefused:
        return "CategoryRefused";
    case Outcome::FormulaRefused:
        return "FormulaRefused";
    case Outcome::Nothing:
        return "Nothing";
    case Outcome::TooLarge:
        return "TooLarge";
    }
    // Reached only by a value that matches no enumerator.
    return "";
}

} // namespace vesk
