#pragma once

#include "Clock.h"

namespace vesk {

// The computer's local date.
class SystemClock final : public Clock {
public:
    QDate today() const override;
};

} // namespace vesk
