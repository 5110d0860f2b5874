/*
 * Turns off Qt's own unchecking of sibling radio buttons, accepts a click anywhere in the
 * rectangle and leaves the painting to paintScaledIndicator.
 */
#include "OptionButton.h"

#include "ScaledIndicator.h"

namespace vesk {

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent) {
    setAutoExclusive(false);
}

bool OptionButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent* /*event*/) {
    paintScaledIndicator(*this, MarkShape::Round);
}

} // namespace vesk
