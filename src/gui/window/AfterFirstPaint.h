#pragma once

#include <functional>

class QWidget;

// Runs `task` once, a moment after `widget` has painted for the first time: what the first
// frames do not need waits until they are on the screen (the window manager's answers and the
// paints they bring come first).
namespace vesk {

void afterFirstPaint(QWidget& widget, std::function<void()> task);

} // namespace vesk
