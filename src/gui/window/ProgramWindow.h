#pragma once

#include <memory>

// The program's window as it runs: the main window, its geometry for the boxes, the one
// calculation session and the binding between them, started from the stored settings.
namespace vesk {

class Boxes;
class CalcSession;
class MainWindow;
class QtWindowGeometry;
class SessionBinding;
class SettingsStore;

class ProgramWindow {
public:
    // `boxes` shows every box; the platform's own, parented to the window, when null.
    explicit ProgramWindow(SettingsStore& settings, Boxes* boxes = nullptr);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    MainWindow& window() { return *m_window; }
    CalcSession& session() { return *m_session; }
    SessionBinding& binding() { return *m_binding; }

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Boxes> m_ownBoxes;
    std::unique_ptr<QtWindowGeometry> m_geometry;
    std::unique_ptr<CalcSession> m_session;
    SessionBinding* m_binding = nullptr; // a child of the window
};

} // namespace vesk
