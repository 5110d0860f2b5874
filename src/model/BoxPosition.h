#pragma once

#include "WindowGeometry.h"
#include "engine/Message.h"

#include <optional>

// Where a box's top left corner goes, in twips from the screen's top left corner.
// Every division is rounded to a whole number, halves to even.
namespace vesk {

struct BoxPoint {
    int x = 0;
    int y = 0;

    bool operator==(const BoxPoint&) const = default;
};

// Under toolbar button i: (its left + window left, toolbar height + window top).
BoxPoint belowButton(const WindowGeometry& geometry, int index);

// (window width / 2, window height / 2 + window top).
BoxPoint formMiddle(const WindowGeometry& geometry);

// ((window left + width) / 3, window top + toolbar height).
BoxPoint thirdAcross(const WindowGeometry& geometry);

// The point an engine message names; nothing for Unplaced (the box goes where the last went).
std::optional<BoxPoint> anchorPoint(const WindowGeometry& geometry, BoxAnchor anchor);

// A division of twips, rounded half to even.
int divideTwips(int value, int divisor);

} // namespace vesk
