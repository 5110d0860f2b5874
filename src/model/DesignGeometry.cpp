/*
 * Answers geometry questions from fixed design measures instead of a live window. Element measures
 * are scaled on each call, horizontal ones by the x scale and vertical ones by the y scale, while
 * the window's rectangle is returned as it was set, so changing the scale does not resize it.
 */
#include "DesignGeometry.h"

#include "engine/Rounding.h"

#include <array>

namespace vesk {

namespace {

// Lefts of cmd(0)..cmd(25) on the toolbar strip.
constexpr std::array<int, kToolbarButtons> kButtonLefts{
    0,    525,  900,  1275, 1800, 2175, 2555, 2925, 3300, 3675, 4050, 4430,  4800,
    5325, 5700, 6225, 6600, 6960, 7500, 7860, 8400, 8760, 9390, 9990, 10370, 10740};

constexpr int kToolbarHeight = 360;
constexpr int kInputFrameLeft = 735;
constexpr int kNameBoxTop = 870;
constexpr int kInputBoxWidth = 1860;
constexpr int kLogoLeft = 1680;

} // namespace

DesignGeometry::DesignGeometry(WindowRect window, double scaleX, double scaleY)
    : m_window(window)
    , m_scaleX(scaleX)
    , m_scaleY(scaleY) {}

// Takes effect at the next read, as no scaled value is stored.
void DesignGeometry::setScale(double scaleX, double scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

int DesignGeometry::designButtonLeft(int index) {
    if (index < 0 || index >= kToolbarButtons) {
        return 0;
    }
    return kButtonLefts[static_cast<size_t>(index)];
}

// Starts from the design value each time, so rounding does not build up over rescales. Halves go
// to even: 525 at 0.5 is 262.5 and gives 262.
int DesignGeometry::scaledX(int designValue) const {
    return static_cast<int>(roundHalfEven(designValue * m_scaleX));
}

int DesignGeometry::scaledY(int designValue) const {
    return static_cast<int>(roundHalfEven(designValue * m_scaleY));
}

int DesignGeometry::toolbarHeight() const {
    return scaledY(kToolbarHeight);
}
int DesignGeometry::buttonLeft(int index) const {
    return scaledX(designButtonLeft(index));
}
int DesignGeometry::inputFrameLeft() const {
    return scaledX(kInputFrameLeft);
}
int DesignGeometry::nameBoxTop() const {
    return scaledY(kNameBoxTop);
}
int DesignGeometry::inputBoxWidth() const {
    return scaledX(kInputBoxWidth);
}
int DesignGeometry::logoLeft() const {
    return scaledX(kLogoLeft);
}

} // namespace vesk
