#pragma once

#include <QRadioButton>

// An option button whose whole rectangle takes the click, caption and blank space alike;
// which option is chosen is the model's to say, so a click never unchecks another. Its mark
// grows with the window (ScaledIndicator).
namespace vesk {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vesk
