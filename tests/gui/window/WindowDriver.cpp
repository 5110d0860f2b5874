/*
 * Finds widgets and actions of the window by object name and sends them input, then lets the event
 * loop run so that the effects are in place when the call returns.
 */
#include "WindowDriver.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace vesk::window_driver {

namespace {

// Aborts instead of returning null, so the callers of element and menuItem can use the result
// unchecked.
[[noreturn]] void missing(const char* what, const QString& name) {
    std::fprintf(stderr, "no %s named %s in the main window\n", what, qPrintable(name));
    std::abort();
}

} // namespace

QWidget* element(QWidget& window, const QString& name) {
    auto* found = window.findChild<QWidget*>(name);
    if (found == nullptr) {
        missing("element", name);
    }
    return found;
}

QAction* menuItem(QWidget& window, const QString& name) {
    auto* found = window.findChild<QAction*>(name);
    if (found == nullptr) {
        missing("menu item", name);
    }
    return found;
}

void chooseMenuItem(QWidget& window, const QString& name) {
    // Connected slots run inside trigger(), so a box they open with exec() holds this call until
    // it closes.
    menuItem(window, name)->trigger();
    settle();
}

void typeInto(QWidget& window, const QString& name, const QString& text) {
    QWidget* target = element(window, name);
    target->setFocus();
    QTest::keyClicks(target, text);
    settle();
}

void click(QWidget& window, const QString& name) {
    QWidget* target = element(window, name);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    settle();
}

void settle(int milliseconds) {
    // With 0 milliseconds only events that are ready now are handled; later timers need the wait.
    QCoreApplication::processEvents();
    if (milliseconds > 0) {
        QTest::qWait(milliseconds);
    }
}

} // namespace vesk::window_driver
