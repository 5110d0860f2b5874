#pragma once

#include "Message.h"

// The boxes with which the compute driver refuses an input.
namespace vesk {

// Message A: the value lies outside the range of the regulation.
Message outOfRangeMessage(bool unitBased);

// Message B: the value rules out the chosen category.
Message aboveCategoryMessage();

// A result too large for the whole-number field that must hold it.
Message tooLargeMessage();

} // namespace vesk
