#pragma once

#include "documents/WriteFailure.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The main window as a picture, for the window snapshot.
namespace vesk {

struct WindowPicture {
    QByteArray bmp; // a Windows bitmap file, one pixel of the picture to one of the window
    std::optional<WriteFailure> failure;
};

class WindowCapture {
public:
    virtual ~WindowCapture() = default;

    // The window as it is displayed once the window model's latest changes are drawn.
    virtual WindowPicture captureWindow() = 0;

    // The window's caption.
    virtual QString windowCaption() const = 0;
};

} // namespace vesk
