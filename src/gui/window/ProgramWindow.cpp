#include "ProgramWindow.h"

#include "MainWindow.h"
#include "QtWindowGeometry.h"
#include "SessionBinding.h"
#include "catalogue/CalcSession.h"
#include "gui/boxes/QtBoxes.h"
#include "shell/SettingsStore.h"

namespace vesk {

ProgramWindow::ProgramWindow(SettingsStore& settings, Boxes* boxes)
    : m_window(std::make_unique<MainWindow>(settings)) {
    if (boxes == nullptr) {
        m_ownBoxes = std::make_unique<QtBoxes>(m_window.get());
        boxes = m_ownBoxes.get();
    }
    m_geometry = std::make_unique<QtWindowGeometry>(*m_window);
    m_session = std::make_unique<CalcSession>(
        *boxes, *m_geometry, static_cast<std::int16_t>(settings.standardHourPrice()),
        settings.vatRate());
    m_binding = new SessionBinding(*m_window, *m_session);
}

ProgramWindow::~ProgramWindow() {
    delete m_binding; // before the session it calls
}

} // namespace vesk
