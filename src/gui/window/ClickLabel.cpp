/*
 * Emits clicked only when a left press on the label is followed by a left release inside its
 * bounds; dragging off before releasing cancels it.
 */
#include "ClickLabel.h"

#include <QMouseEvent>

namespace vesk {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

} // namespace vesk
