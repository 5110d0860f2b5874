/*
 * Passes each request straight to the MainWindow held by reference, which must outlive this
 * object. Lengths are converted here, pixels to twips on the way out and twips to pixels on the
 * way in.
 */
#include "QtWindowControl.h"

#include "MainWindow.h"
#include "Toolbar.h"
#include "Twips.h"
#include "engine/Rounding.h"

#include <QFrame>
#include <QScreen>

namespace vesk {

QtWindowControl::QtWindowControl(MainWindow& window)
    : m_window(window) {}

int QtWindowControl::screenWidth() const {
    const QScreen* screen = m_window.screen();
    return screen == nullptr ? 0 : pixelsToTwips(screen->geometry().width());
}

int QtWindowControl::phaseFrameLeft() const {
    return pixelsToTwips(m_window.elements().fraFaze->x());
}

bool QtWindowControl::flatButtons() const {
    return m_window.flatButtons();
}

void QtWindowControl::restoreButtonRegions() {
    m_window.toolbar().setFlat(false);
}

void QtWindowControl::setWindowWidth(double width) {
    // resize() sets the width inside the frame, while the width given is the outer one: 9000 twips
    // are 600 pixels, and with 4 pixels of frame 596 remain.
    const int frame = m_window.frameGeometry().width() - m_window.width();
    const int outer = static_cast<int>(roundHalfEven(width / kTwipsPerPixel));
    m_window.resize(outer - frame, m_window.height());
    // Also when the width stays: the rescale clips the flat buttons again.
    m_window.rescale();
}

void QtWindowControl::closeWindow() {
    m_window.close();
}

} // namespace vesk
