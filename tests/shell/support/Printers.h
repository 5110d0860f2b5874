#pragma once

#include "shell/UpdateAnswer.h"

#include <ostream>

// Readable names in failure messages.
namespace vesk {

inline void PrintTo(UpdateOutcome outcome, std::ostream* out) {
    constexpr const char* kNames[] = {"Newer", "NotNewer", "NoConnection", "Failed", "Cancelled"};
    *out << kNames[static_cast<int>(outcome)];
}

} // namespace vesk
