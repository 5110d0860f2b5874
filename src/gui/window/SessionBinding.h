#pragma once

#include <QObject>

// Joins the main window to the calculation session: choosing a service, the input box, the
// options, the variants of the price strip, the phases' check boxes and Enter each become one
// call into the session, after which the window draws the model once.
namespace vesk {

class CalcSession;
class MainWindow;

class SessionBinding : public QObject {
    Q_OBJECT
public:
    SessionBinding(MainWindow& window, CalcSession& session);

    // Draws the session's model.
    void render();
    // Runs one user action on the session, then draws the model once.
    template <typename Action> void rendered(Action action) {
        action();
        render();
    }

protected:
    // The budget-value box: a typed character the box does not take is dropped with a beep.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMenus();
    void connectInput();
    void connectResults();

    MainWindow& m_window;
    CalcSession& m_session;
};

} // namespace vesk
