#pragma once

class QApplication;

// What the program sets before its first window: organisation and application "Vesk" (the
// settings and the per-user data folder), the Fusion style, the Croatian locale and Qt's
// own Croatian texts.
namespace vesk {

void prepareApplication(QApplication& application);

} // namespace vesk
