#pragma once

// What the toolbar commands need of the main window beyond its geometry (WindowGeometry):
// the screen, the phase frame's place, the width and the toolbar's flat look, and closing
// it. Lengths are twips.
namespace vesk {

class WindowControl {
public:
    virtual ~WindowControl() = default;

    virtual int screenWidth() const = 0;
    // Left of the phase frame fraFaze inside the window.
    virtual int phaseFrameLeft() const = 0;

    // The flat-button look (menu item mnuOPlosne ticked) and its clipped buttons.
    virtual bool flatButtons() const = 0;
    // Returns every toolbar button to its full rectangle; the look stays ticked.
    virtual void restoreButtonRegions() = 0;

    // Resizing rescales the controls.
    virtual void setWindowWidth(double width) = 0;

    // Closes the main window, which ends the program.
    virtual void closeWindow() = 0;
};

} // namespace vesk
