#pragma once

// Where the main window and the elements the boxes are placed by stand, in twips
// (1440 to the inch, 15 to a pixel). The window reports its real geometry; the
// lefts and tops of elements are relative to their container, as the window holds them.
namespace vesk {

inline constexpr int kToolbarButtons = 26;

class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    // The outer window on the screen.
    virtual int windowLeft() const = 0;
    virtual int windowTop() const = 0;
    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;

    virtual int toolbarHeight() const = 0;       // picTool
    virtual int buttonLeft(int index) const = 0; // cmd(index), 0..25; 0 for any other
    virtual int inputFrameLeft() const = 0;      // fraPV
    virtual int nameBoxTop() const = 0;          // txtNaziv
    virtual int inputBoxWidth() const = 0;       // txtPV
    virtual int logoLeft() const = 0;            // lblLogo
};

} // namespace vesk
