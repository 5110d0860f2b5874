/*
 * Computes box positions in twips from the window's geometry, using whole-number results
 * throughout.
 */
#include "BoxPosition.h"

#include "engine/Rounding.h"

namespace vesk {

// Divides as double, since integer division would drop the half before it could be rounded: 4321 /
// 2 gives 2160 and 4323 / 2 gives 2162.
int divideTwips(int value, int divisor) {
    return static_cast<int>(roundHalfEven(static_cast<double>(value) / divisor));
}

BoxPoint belowButton(const WindowGeometry& geometry, int index) {
    return {geometry.buttonLeft(index) + geometry.windowLeft(),
            geometry.toolbarHeight() + geometry.windowTop()};
}

BoxPoint formMiddle(const WindowGeometry& geometry) {
    return {divideTwips(geometry.windowWidth(), 2),
            divideTwips(geometry.windowHeight(), 2) + geometry.windowTop()};
}

// With DesignGeometry's defaults, x is (1200 + 11265) / 3 = 4155 and y is 2100 + 360 = 2460.
BoxPoint thirdAcross(const WindowGeometry& geometry) {
    return {divideTwips(geometry.windowLeft() + geometry.windowWidth(), 3),
            geometry.windowTop() + geometry.toolbarHeight()};
}

std::optional<BoxPoint> anchorPoint(const WindowGeometry& geometry, BoxAnchor anchor) {
    const int middleY = geometry.windowTop() + divideTwips(geometry.windowHeight(), 2);
    switch (anchor) {
    case BoxAnchor::Unplaced:
        // No point, rather than (0, 0), lets PositionedBoxes::placeAt keep the position it has.
        return std::nullopt;
    case BoxAnchor::InputFrame:
        return BoxPoint{geometry.inputFrameLeft() + geometry.windowLeft(),
                        geometry.nameBoxTop() + geometry.windowTop()};
    case BoxAnchor::WindowRightMiddle:
        return BoxPoint{geometry.windowWidth(), middleY};
    // The second bound's refusal stands where the first's does (a fifteenth of the box's
    // width put it at the screen's left edge, off the window).
    case BoxAnchor::InputWidthMiddle:
    case BoxAnchor::InputWidth15Middle:
        return BoxPoint{geometry.inputBoxWidth(), middleY};
    }
    // Reached only by a value outside the enumerators handled above.
    return std::nullopt;
}

} // namespace vesk
