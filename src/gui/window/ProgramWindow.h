#pragma once

#include "gui/chart/CurveWindow.h"

#include <QString>
#include <memory>

// The program's window as it runs: the main window, the one calculation session, the
// toolbar and menu commands, the help documents and the printing, each joined to the window,
// started from the stored settings.
namespace vesk {

class Boxes;
class CalcSession;
class Commands;
class Desktop;
class FileDialogs;
class JobFileBinding;
class MainWindow;
class SessionBinding;
class SettingsStore;

// What the window reaches outside the program; the platform's own for each part left null.
struct ProgramOutside {
    Boxes* boxes = nullptr;
    Desktop* desktop = nullptr;
    FileDialogs* fileDialogs = nullptr;
    // The curves' window; when empty, the vesk-chart module's from the program's module folders.
    CurveWindowMaker curveWindows = nullptr;
};

class ProgramWindow {
public:
    // `programFolder` holds "Ispisi", "Ponude", "Pravilnici" and the auxiliary programs.
    ProgramWindow(SettingsStore& settings, QString programFolder, ProgramOutside outside = {});
    // The program folder as the running program finds it (ProgramFolder::locate()).
    ProgramWindow(SettingsStore& settings, Boxes* boxes);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    MainWindow& window();
    CalcSession& session();
    Commands& commands();
    SessionBinding& binding();
    JobFileBinding& jobFiles();
    // The curve window once "Krivulja norma sati" has opened it, else null.
    CurveWindow* curveWindow();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace vesk
