/*
 * Filters the application's key events and hands a few of them to the handlers given at
 * construction. An event must pass the tests for type, window and modifiers before its key is
 * looked at. Returning true stops the key there; false, also given when a handler is not set, lets
 * it travel on.
 */
#include "WindowKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vesk {

WindowKeys::WindowKeys(QWidget& window, Handlers handlers)
    : QObject(&window)
    , m_window(window)
    , m_handlers(std::move(handlers)) {
    QCoreApplication::instance()->installEventFilter(this);
}

WindowKeys::~WindowKeys() {
    // The application may already be gone when the window is destroyed, and then there is no
    // filter to remove.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || target->window() != &m_window) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries the keypad modifier, so that one is let through; Ctrl+Enter or
    // Shift+Esc is not handled here.
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    if (type == QEvent::KeyRelease) {
        // A key held down sends repeated releases, and only the real one counts.
        if (key->key() == Qt::Key_F2 && !key->isAutoRepeat() && m_handlers.f2Released) {
            m_handlers.f2Released();
            return true;
        }
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Escape:
        if (m_handlers.escape) {
            m_handlers.escape();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return m_handlers.enter && m_handlers.enter();
    default:
        return false;
    }
}

} // namespace vesk
