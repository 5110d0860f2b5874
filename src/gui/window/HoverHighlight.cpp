/*
 * Passes the pointer's position to the toolbar on each timer tick; nothing runs until start is
 * called.
 */
#include "HoverHighlight.h"

#include "Toolbar.h"

#include <QCursor>

namespace vesk {

HoverHighlight::HoverHighlight(Toolbar& toolbar, std::function<QPoint()> pointer)
    : m_toolbar(toolbar)
    , m_pointer(pointer ? std::move(pointer) : [] { return QCursor::pos(); }) {
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &HoverHighlight::tick);
}

void HoverHighlight::tick() {
    m_toolbar.highlightAt(m_pointer());
}

} // namespace vesk
