#include "OptionButton.h"

namespace vesk {

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent) {
    setAutoExclusive(false);
}

bool OptionButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace vesk
