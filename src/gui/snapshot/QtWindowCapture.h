#pragma once

#include "documents/print/WindowCapture.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// The main window grabbed as it is displayed (its own rendering, not the screen under it),
// one pixel to a pixel of its logical size, as a Windows bitmap.
namespace vesk {

class QtWindowCapture final : public WindowCapture {
public:
    // `drawModel` puts the window model's latest changes on the window before the grab.
    explicit QtWindowCapture(QWidget* window, std::function<void()> drawModel = {});

    WindowPicture captureWindow() override;
    QString windowCaption() const override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_drawModel;
};

} // namespace vesk
