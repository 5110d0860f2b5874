#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

// The toolbar's hover highlight: a timer on the user-interface thread that, every
// interval (100 ms), lights the button under the mouse pointer. It only sets colours.
namespace vesk {

class Toolbar;

class HoverHighlight : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 100;
    static constexpr int kSlowIntervalMs = 1000; // while an update check runs

    // `pointer` gives the pointer's screen position; the mouse cursor unless a test says.
    explicit HoverHighlight(Toolbar& toolbar, std::function<QPoint()> pointer = {});

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    // The update check slows the highlight down while it runs.
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    int interval() const { return m_timer.interval(); }
    bool isActive() const { return m_timer.isActive(); }

    void tick();

private:
    Toolbar& m_toolbar;
    std::function<QPoint()> m_pointer;
    QTimer m_timer;
};

} // namespace vesk
