#pragma once

#include <QString>

class QAction;
class QWidget;

// What a user does in the real main window, by element names: menu items, typed text,
// clicks. Shared by the window tests and the picture script's driver.
namespace vesk::window_driver {

// The element of that object name inside the window; aborts the run when it is missing.
QWidget* element(QWidget& window, const QString& name);
QAction* menuItem(QWidget& window, const QString& name);

// Triggers the menu item as a click on it would.
void chooseMenuItem(QWidget& window, const QString& name);
// Gives the element the focus and types the text key by key.
void typeInto(QWidget& window, const QString& name, const QString& text);
// A left click in the middle of the element.
void click(QWidget& window, const QString& name);
// Lets queued events and timers of the next `milliseconds` run.
void settle(int milliseconds = 0);

} // namespace vesk::window_driver
