#pragma once

#include "WindowGeometry.h"

// The window at its designed geometry: elements where the design puts them, scaled by the
// layout scales of the last rescale (1.0 until then), the window where it was placed. Serves
// a front end without a window of its own, and the tests.
namespace vesk {

struct WindowRect {
    int left = 1200; // where start-up places the window
    int top = 2100;
    int width = 11265; // the designed width after the first layout pass
    int height = 4320;
};

class DesignGeometry final : public WindowGeometry {
public:
    explicit DesignGeometry(WindowRect window = {}, double scaleX = 1.0, double scaleY = 1.0);

    void setWindow(WindowRect window) { m_window = window; }
    void setScale(double scaleX, double scaleY);

    int windowLeft() const override { return m_window.left; }
    int windowTop() const override { return m_window.top; }
    int windowWidth() const override { return m_window.width; }
    int windowHeight() const override { return m_window.height; }

    int toolbarHeight() const override;
    int buttonLeft(int index) const override;
    int inputFrameLeft() const override;
    int nameBoxTop() const override;
    int inputBoxWidth() const override;
    int logoLeft() const override;

    // The designed left of toolbar button cmd(index); 0 for an index outside 0..25.
    static int designButtonLeft(int index);

private:
    int scaledX(int designValue) const;
    int scaledY(int designValue) const;

    WindowRect m_window;
    double m_scaleX;
    double m_scaleY;
};

} // namespace vesk
