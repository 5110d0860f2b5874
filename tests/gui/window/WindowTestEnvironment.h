#pragma once

#include <QString>

// The process of a window test: one QApplication on the offscreen platform with a
// 1920 x 1080 screen, the settings in a temporary XDG_CONFIG_HOME and the program folder
// in a temporary VESK_HOME, both removed at the end.
namespace vesk::window_testing {

QString configFolder();
QString programFolder();

// Empties the settings store, so each test starts as a first start.
void clearSettings();

} // namespace vesk::window_testing
