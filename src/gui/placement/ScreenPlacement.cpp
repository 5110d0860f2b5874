/*
 * Clamps a wanted point so that a window with its frame stays within the owner's screen.
 */
#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vesk {

QRect ownersScreenArea(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->window()->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

QPoint pointOnOwnersScreen(const QWidget* owner, QSize size, QPoint wanted) {
    const QRect area = ownersScreenArea(owner);
    if (area.isEmpty()) {
        return wanted;
    }
    // QRect::right() is left + width - 1, hence the + 1: with an area from 0, 1920 wide, an 800
    // wide window starts at 1920 - 800 - 8 = 1112 at most.
    const int right = area.right() + 1 - size.width() - kFrameAllowance.width();
    const int bottom = area.bottom() + 1 - size.height() - kFrameAllowance.height();
    // An oversized window sticks to the left or top edge; std::clamp needs its bounds in order.
    return {std::clamp(wanted.x(), area.left(), std::max(area.left(), right)),
            std::clamp(wanted.y(), area.top(), std::max(area.top(), bottom))};
}

void moveOntoOwnersScreen(QWidget& window, const QWidget* owner, QPoint wanted) {
    window.move(pointOnOwnersScreen(owner, window.size(), wanted));
}

} // namespace vesk
