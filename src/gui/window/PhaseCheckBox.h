#pragma once

#include <QCheckBox>

// The inclusion box chkF of a phase row: its mark grows with the window (ScaledIndicator).
namespace vesk {

class PhaseCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit PhaseCheckBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace vesk
