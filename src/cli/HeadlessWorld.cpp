/*
 * Answers questions about the window from the shared DesignGeometry, so a width set here shows in
 * the next screenWidth.
 */
#include "HeadlessWorld.h"

#include "engine/Rounding.h"

namespace vesk::cli {

HeadlessWorld::HeadlessWorld(DesignGeometry& geometry, QDate today)
    : m_geometry(geometry)
    , m_today(today) {}

int HeadlessWorld::screenWidth() const {
    return m_geometry.windowLeft() + m_geometry.windowWidth();
}

void HeadlessWorld::setWindowWidth(double width) {
    // A width that roundToInt32 cannot give leaves the present width standing.
    const WindowRect window{m_geometry.windowLeft(), m_geometry.windowTop(),
                            roundToInt32(width).value_or(m_geometry.windowWidth()),
                            m_geometry.windowHeight()};
    m_geometry.setWindow(window);
}

} // namespace vesk::cli
