/*
 * Each call reads the live widget and converts its pixels to twips. Nothing is cached, so an
 * answer holds only until the window is next moved or rescaled, and the window must outlive this
 * object.
 */
#include "QtWindowGeometry.h"

#include "MainWindow.h"
#include "Toolbar.h"
#include "ToolbarButtonWidget.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace vesk {

QtWindowGeometry::QtWindowGeometry(const MainWindow& window)
    : m_window(window) {}

// frameGeometry() counts the title bar and borders in, for the size as well as for the place.
int QtWindowGeometry::windowLeft() const {
    return pixelsToTwips(m_window.frameGeometry().x());
}
int QtWindowGeometry::windowTop() const {
    return pixelsToTwips(m_window.frameGeometry().y());
}
int QtWindowGeometry::windowWidth() const {
    return pixelsToTwips(m_window.frameGeometry().width());
}
int QtWindowGeometry::windowHeight() const {
    return pixelsToTwips(m_window.frameGeometry().height());
}

int QtWindowGeometry::toolbarHeight() const {
    return pixelsToTwips(m_window.toolbar().height());
}
int QtWindowGeometry::buttonLeft(int index) const {
    // An index without a button gives 0, the same answer as a button at the toolbar's left edge.
    const ToolbarButtonWidget* button = m_window.toolbar().button(index);
    return button == nullptr ? 0 : pixelsToTwips(button->x());
}
int QtWindowGeometry::inputFrameLeft() const {
    return pixelsToTwips(m_window.elements().fraPV->x());
}
int QtWindowGeometry::nameBoxTop() const {
    return pixelsToTwips(m_window.elements().txtNaziv->y());
}
int QtWindowGeometry::inputBoxWidth() const {
    return pixelsToTwips(m_window.elements().txtPV->width());
}
int QtWindowGeometry::logoLeft() const {
    return pixelsToTwips(m_window.elements().lblLogo->x());
}

} // namespace vesk
