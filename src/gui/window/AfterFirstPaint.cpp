/*
 * Watches a widget through an event filter until its first paint event, then starts a timer for
 * the task and removes the watcher.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vesk {

namespace {

constexpr int kSettleMs = 250;

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> task)
        : QObject(&widget)
        , m_task(std::move(task)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // With the widget as context, the task is dropped if the widget is destroyed during
            // the wait.
            QTimer::singleShot(kSettleMs, watched, std::move(m_task));
            // Deletion is deferred because the watcher is still running its own eventFilter.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_task;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> task) {
    new FirstPaintWatch(widget, std::move(task));
}

} // namespace vesk
