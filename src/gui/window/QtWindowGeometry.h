#pragma once

#include "model/WindowGeometry.h"

// Where the main window and its elements stand now, in twips (15 to a pixel): the window's
// outer frame on the screen, elements relative to their container.
namespace vesk {

class MainWindow;

class QtWindowGeometry final : public WindowGeometry {
public:
    explicit QtWindowGeometry(const MainWindow& window);

    int windowLeft() const override;
    int windowTop() const override;
    int windowWidth() const override;
    int windowHeight() const override;

    int toolbarHeight() const override;
    int buttonLeft(int index) const override;
    int inputFrameLeft() const override;
    int nameBoxTop() const override;
    int inputBoxWidth() const override;
    int logoLeft() const override;

private:
    const MainWindow& m_window;
};

} // namespace vesk
