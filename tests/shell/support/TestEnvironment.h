#pragma once

#include <QString>

// Every shell test runs with its settings in a private folder (XDG_CONFIG_HOME)
// and with a QCoreApplication, so queued calls and local event loops work.
namespace vesk::test {

// The folder that stands for the user's ~/.config in this run.
QString configHome();

// Removes every value of the "Startup" group.
void clearSettings();

} // namespace vesk::test
