#include "model/BoxPosition.h"

#include "model/DesignGeometry.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

// The window where start-up puts it, at its designed size after the first layout pass.
const DesignGeometry kStart;

TEST(BoxPosition, BelowButtonTakesTheButtonLeftAndTheToolbarHeight) {
    EXPECT_EQ(belowButton(kStart, 0), (BoxPoint{1200, 2460}));
    EXPECT_EQ(belowButton(kStart, 13), (BoxPoint{5325 + 1200, 360 + 2100}));
    EXPECT_EQ(belowButton(kStart, 25), (BoxPoint{10740 + 1200, 2460}));
}

TEST(BoxPosition, DivisionsRoundHalvesToEven) {
    struct Case {
        WindowRect window;
        BoxPoint middle;
        BoxPoint third;
    };
    const Case cases[] = {
        // 11265 / 2 = 5632.5 goes down to the even 5632; 4320 / 2 + 2100.
        {{1200, 2100, 11265, 4320}, {5632, 4260}, {4155, 2460}},
        // 11267 / 2 = 5633.5 goes up to 5634; 4321 / 2 = 2160.5 goes down to 2160.
        {{0, 0, 11267, 4321}, {5634, 2160}, {3756, 360}},
        // (1 + 11265) / 3 = 3755.33 and (2 + 11265) / 3 = 3755.67.
        {{1, 15, 11265, 4322}, {5632, 2176}, {3755, 375}},
        {{2, 15, 11265, 4322}, {5632, 2176}, {3756, 375}},
    };
    for (const Case& c : cases) {
        const DesignGeometry geometry(c.window);
        EXPECT_EQ(formMiddle(geometry), c.middle) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(thirdAcross(geometry), c.third) << c.window.left;
    }
}

TEST(BoxPosition, EngineAnchorsBecomeTwips) {
    EXPECT_EQ(anchorPoint(kStart, BoxAnchor::InputFrame), (BoxPoint{735 + 1200, 870 + 2100}));
    EXPECT_EQ(anchorPoint(kStart, BoxAnchor::WindowRightMiddle), (BoxPoint{11265, 2100 + 2160}));
    EXPECT_EQ(anchorPoint(kStart, BoxAnchor::InputWidthMiddle), (BoxPoint{1860, 4260}));
    // Both bounds' refusals stand at one point, inside the window.
    EXPECT_EQ(anchorPoint(kStart, BoxAnchor::InputWidth15Middle), (BoxPoint{1860, 4260}));
    EXPECT_EQ(anchorPoint(kStart, BoxAnchor::Unplaced), std::nullopt);
}

TEST(BoxPosition, ARescaledWindowMovesTheElements) {
    const DesignGeometry wide({0, 0, 14645, 5616}, 1.3, 1.3);
    EXPECT_EQ(belowButton(wide, 1), (BoxPoint{682, 468}));                      // 682.5 to even
    EXPECT_EQ(anchorPoint(wide, BoxAnchor::InputFrame), (BoxPoint{956, 1131})); // 955.5 to even
}

} // namespace
} // namespace vesk
