#pragma once

#include <QSettings>
#include <memory>

// Where the help window keeps its size: beside the program's other settings, as each system
// keeps them (an INI file of Vesk's settings folder; the registry on Windows).
namespace vesk {

std::unique_ptr<QSettings> viewerSettings();

} // namespace vesk
