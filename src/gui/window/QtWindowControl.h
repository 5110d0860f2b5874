#pragma once

#include "commands/WindowControl.h"

// The main window as the toolbar commands steer it: its screen, the place of the phase
// frame, the flat toolbar, the width (the rescale follows at once) and closing. Twips.
namespace vesk {

class MainWindow;

class QtWindowControl final : public WindowControl {
public:
    explicit QtWindowControl(MainWindow& window);

    int screenWidth() const override;
    int phaseFrameLeft() const override;
    bool flatButtons() const override;
    void restoreButtonRegions() override;
    void setWindowWidth(double width) override;
    void closeWindow() override;

private:
    MainWindow& m_window;
};

} // namespace vesk
