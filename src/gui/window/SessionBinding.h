#pragma once

#include <QObject>

// Joins the main window to the calculation session: every event of the window becomes one
// call into the session (or the engine's variant choice), after which the window draws the
// model again. Toolbar button 0 computes until a toolbar dispatcher takes the buttons over.
namespace vesk {

class CalcSession;
class MainWindow;
struct ComputeResult;

class SessionBinding : public QObject {
    Q_OBJECT
public:
    SessionBinding(MainWindow& window, CalcSession& session);

    // Draws the session's model.
    void render();

protected:
    // The budget-value box: a typed character the box does not take is dropped with a beep.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMenus();
    void connectInput();
    void connectResults();
    void showAll(const ComputeResult& result);
    void togglePhase(int row);

    MainWindow& m_window;
    CalcSession& m_session;
};

} // namespace vesk
