#pragma once

#include "FitLabel.h"

// A label that reports a click: the left button pressed and released over it. Its text fits
// it, as every label's of the window does.
namespace vesk {

class ClickLabel : public FitLabel {
    Q_OBJECT
public:
    using FitLabel::FitLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace vesk
