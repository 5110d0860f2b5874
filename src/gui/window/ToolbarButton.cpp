/*
 * A push button that shows one numbered toolbar icon and keeps icon and clip fitted to its size.
 * The hover state swaps the face colour in the palette, while the clip is a widget mask that
 * resizeEvent renews.
 */
#include "ToolbarButton.h"

#include "ElementStyle.h"
#include "WindowColours.h"

#include <QRegion>

namespace vesk {

ToolbarButton::ToolbarButton(int index, QWidget* parent)
    : QPushButton(parent)
    , m_index(index) {
    setObjectName(arrayElementName(QStringLiteral("cmd"), index));
    setIcon(QIcon(QStringLiteral(":/toolbar/cmd_%1.svg").arg(index)));
    setFocusPolicy(Qt::TabFocus);
    QPalette face = palette();
    face.setColor(QPalette::Button, colours::kToolbar);
    setPalette(face);
}

// Returning early when nothing changes spares a palette change and the repaint it causes.
void ToolbarButton::setHighlighted(bool on) {
    if (on == m_highlighted) {
        return;
    }
    m_highlighted = on;
    QPalette face = palette();
    face.setColor(QPalette::Button, on ? colours::kHover : colours::kToolbar);
    setPalette(face);
}

void ToolbarButton::setClipped(bool on) {
    m_clipped = on;
    applyClip();
}

// The mask is a fixed rectangle worked out from the present size, so it goes stale when the button
// is resized.
void ToolbarButton::applyClip() {
    if (m_clipped) {
        setMask(
            QRegion(kClipInset, kClipInset, width() - 2 * kClipInset, height() - 2 * kClipInset));
    } else {
        clearMask();
    }
}

void ToolbarButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    const int side = std::max(1, std::min(width(), height()) - 2 * kClipInset);
    setIconSize(QSize(side, side));
    if (m_clipped) {
        applyClip();
    }
}

} // namespace vesk
