#pragma once

#include "model/WindowGeometry.h"

#include <QFrame>
#include <array>

class QPoint;

// The toolbar strip picTool with its 26 picture buttons cmd(0)..cmd(25) at their designed
// lefts, each with its tooltip (button 25 shows the strip's "Izlaz").
namespace vesk {

class ToolbarButtonWidget;

class Toolbar : public QFrame {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent);

    ToolbarButtonWidget* button(int index) const;

    // The flat look: every button clipped inside its border, or whole again.
    void setFlat(bool on);
    bool isFlat() const { return m_flat; }

    // Cyan for the button whose screen rectangle holds the pointer, edges included;
    // the toolbar grey for every other. Changes only the colours that differ.
    void highlightAt(const QPoint& globalPointer);

signals:
    void buttonClicked(int index);

private:
    std::array<ToolbarButtonWidget*, kToolbarButtons> m_buttons{};
    bool m_flat = false;
};

} // namespace vesk
