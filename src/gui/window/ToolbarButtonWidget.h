#pragma once

#include <QPushButton>

// One picture button of the toolbar strip: its icon fills the button inside the border,
// the hover highlight changes only its face colour, and the flat look clips it to its
// inner rectangle, three pixels in from every edge, at whatever size it has.
namespace vesk {

class ToolbarButtonWidget : public QPushButton {
    Q_OBJECT
public:
    explicit ToolbarButtonWidget(int index, QWidget* parent);

    int index() const { return m_index; }

    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }

    void setClipped(bool on);
    bool isClipped() const { return m_clipped; }

    static constexpr int kClipInset = 3; // pixels

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyClip();

    int m_index;
    bool m_highlighted = false;
    bool m_clipped = false;
};

} // namespace vesk
