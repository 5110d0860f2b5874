#include "BoxPosition.h"

#include "engine/Rounding.h"

namespace vesk {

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

BoxPoint thirdAcross(const WindowGeometry& geometry) {
    return {divideTwips(geometry.windowLeft() + geometry.windowWidth(), 3),
            geometry.windowTop() + geometry.toolbarHeight()};
}

std::optional<BoxPoint> anchorPoint(const WindowGeometry& geometry, BoxAnchor anchor) {
    const int middleY = geometry.windowTop() + divideTwips(geometry.windowHeight(), 2);
    switch (anchor) {
    case BoxAnchor::Unplaced:
        return std::nullopt;
    case BoxAnchor::InputFrame:
        return BoxPoint{geometry.inputFrameLeft() + geometry.windowLeft(),
                        geometry.nameBoxTop() + geometry.windowTop()};
    case BoxAnchor::WindowRightMiddle:
        return BoxPoint{geometry.windowWidth(), middleY};
    // A refusal of the typed value stands at the value's frame, at the window's middle height
    // (an x of the box's width alone, or a fifteenth of it, put the box off the window).
    case BoxAnchor::InputWidthMiddle:
    case BoxAnchor::InputWidth15Middle:
        return BoxPoint{geometry.inputFrameLeft() + geometry.windowLeft(), middleY};
    }
    return std::nullopt;
}

} // namespace vesk
