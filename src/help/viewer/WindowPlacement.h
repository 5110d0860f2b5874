#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// Where the help window opens: at the size it had when last closed (stored in the
// user's "Vesk/vesk-help" settings), else a default, cut down so that it fits the
// free area of the screen it opens on, title bar and frame included, and centred there.
namespace vesk {

constexpr QSize kDefaultHelpWindowSize{1000, 720};

// The room left for the window's frame and title bar, which Qt knows only once shown.
constexpr QSize kFrameAllowance{16, 48};

QSize fittedWindowSize(QSize wanted, const QRect& available);

// Sizes and centres the window on the screen that holds `near` (the calling program's
// window), else on the one under the mouse pointer, else on the primary screen.
void placeHelpWindow(QWidget& window, std::optional<QPoint> near = std::nullopt);

// "X,Y" in whole pixels; none for any other text.
std::optional<QPoint> screenPointOf(const QString& text);

void rememberHelpWindowSize(QSize size);

} // namespace vesk
