#pragma once

#include <QObject>

// "Ima li &dogradnja" in the window: while the check runs the window shows lblWait, the wait
// pointer and a slower hover highlight; its answer comes in a positioned box, and "&Odmah"
// opens the download page.
namespace vesk {

class Boxes;
class BusyPointer;
class CalcSession;
class Desktop;
class MainWindow;
class SettingsStore;
class UpdateCheck;
struct UpdateAnswer;

class UpdateCheckBinding : public QObject {
    Q_OBJECT
public:
    UpdateCheckBinding(MainWindow& window, CalcSession& session, Boxes& boxes, UpdateCheck& check,
                       BusyPointer& pointer, Desktop& desktop, const SettingsStore& settings);

private:
    void showWaiting(bool waiting);
    void answer(const UpdateAnswer& answer);

    MainWindow& m_window;
    CalcSession& m_session;
    Boxes& m_boxes;
    UpdateCheck& m_check;
    BusyPointer& m_pointer;
    Desktop& m_desktop;
    const SettingsStore& m_settings;
};

} // namespace vesk
