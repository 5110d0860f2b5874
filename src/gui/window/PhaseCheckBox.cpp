/*
 * A check box that replaces the style's painting with paintScaledIndicator and takes a click
 * anywhere in its rectangle.
 */
#include "PhaseCheckBox.h"

#include "ScaledIndicator.h"

namespace vesk {

PhaseCheckBox::PhaseCheckBox(QWidget* parent)
    : QCheckBox(parent) {}

void PhaseCheckBox::paintEvent(QPaintEvent* /*event*/) {
    paintScaledIndicator(*this, MarkShape::Square);
}

bool PhaseCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace vesk
