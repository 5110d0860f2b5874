/*
 * A push button for one numbered toolbar icon, with its own painting so that equal faces can share
 * one cached drawing. The hover state lives in the palette and the flat look in a widget mask.
 * paintEvent picks the palette up again through the style option, and resizeEvent refits both icon
 * and mask.
 */
#include "ToolbarButtonWidget.h"

#include "ElementStyle.h"
#include "SvgIcon.h"
#include "WindowColours.h"

#include <QRegion>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vesk {

ToolbarButtonWidget::ToolbarButtonWidget(int index, QWidget* parent)
    : QPushButton(parent)
    , m_index(index) {
    setObjectName(arrayElementName(QStringLiteral("cmd"), index));
    setIcon(svgIcon(QStringLiteral(":/toolbar/cmd_%1.svg").arg(index)));
    setFocusPolicy(Qt::TabFocus);
    QPalette face = palette();
    face.setColor(QPalette::Button, colours::kToolbar);
    setPalette(face);
}

void ToolbarButtonWidget::setHighlighted(bool on) {
    if (on == m_highlighted) {
        return;
    }
    m_highlighted = on;
    QPalette face = palette();
    face.setColor(QPalette::Button, on ? colours::kHover : colours::kToolbar);
    setPalette(face);
}

void ToolbarButtonWidget::setClipped(bool on) {
    m_clipped = on;
    applyClip();
}

// At 24 by 24 pixels the mask is the 18 by 18 square starting at (3, 3). Qt also stops sending
// mouse events for the part cut away.
void ToolbarButtonWidget::applyClip() {
    if (m_clipped) {
        setMask(
            QRegion(kClipInset, kClipInset, width() - 2 * kClipInset, height() - 2 * kClipInset));
    } else {
        clearMask();
    }
}

// As QPushButton draws itself, with the strip's palette where the button's has the same
// colours: the style caches the drawing of a face under its palette's key, which the 26
// buttons then share.
void ToolbarButtonWidget::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QWidget* strip = parentWidget();
    // Comparing palettes compares their colours, while the cache key belongs to the shared data
    // behind them. The assignment therefore changes the key but not the look; a highlighted
    // button, whose face colour differs, keeps its own.
    if (strip != nullptr && option.palette == strip->palette()) {
        option.palette = strip->palette();
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ToolbarButtonWidget::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    // The smaller side decides: 24 by 30 gives an icon of 18. A button under 7 pixels still gets
    // an icon of 1, never zero or less.
    const int side = std::max(1, std::min(width(), height()) - 2 * kClipInset);
    setIconSize(QSize(side, side));
    if (m_clipped) {
        applyClip();
    }
}

} // namespace vesk
