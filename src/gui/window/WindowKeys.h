#pragma once

#include <QObject>
#include <functional>

class QWidget;

// The main window's own keys, seen before the element that has the focus: Esc, Enter (and
// the keypad's Enter) and F2 on release. F1, F3 and F4 are the shortcuts of their menu items.
// Keys of other windows (menus, boxes, dialogs) pass untouched.
namespace vesk {

class WindowKeys : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> escape;
        std::function<bool()> enter; // true when the key was used up
        std::function<void()> f2Released;
    };

    // Watches every key of the application that goes to `window` or an element in it.
    WindowKeys(QWidget& window, Handlers handlers);
    ~WindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    Handlers m_handlers;
};

} // namespace vesk
