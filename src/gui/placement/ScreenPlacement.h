#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the program opens: on the screen of the window it belongs to (the
// primary screen without one), the whole window, frame included, inside that screen's free
// area as far as it fits, as near to the wanted point as that allows. Points are global
// pixels; before a window shows, its frame is not known and kFrameAllowance stands for it.
namespace vesk {

constexpr QSize kFrameAllowance{8, 32};

// The free area of the owner's screen.
QRect ownersScreenArea(const QWidget* owner);

QPoint pointOnOwnersScreen(const QWidget* owner, QSize size, QPoint wanted);

// Moves the window there.
void moveOntoOwnersScreen(QWidget& window, const QWidget* owner, QPoint wanted);

} // namespace vesk
