#pragma once

#include "Message.h"

#include <vector>

namespace vesk {

// How a computation ended. A refusal carries the box that explains it.
enum class Outcome {
    Done,            // results computed
    OutOfRange,      // the value lies outside the service's range
    CategoryRefused, // the value rules out the chosen category
    FormulaRefused,  // a curve refused the category or scale
    Nothing,         // nothing for the driver to do (percentage fees)
    TooLarge,        // a result does not fit the whole-number field that holds it
};

const char* outcomeName(Outcome outcome);

// The outcome and every box the computation showed, in order.
struct ComputeResult {
    Outcome outcome = Outcome::Done;
    std::vector<Message> messages;

    bool refused() const { return outcome != Outcome::Done && outcome != Outcome::Nothing; }
};

} // namespace vesk
