#pragma once

class QSettings;

// Whether the settings store already exists: a file on Linux, a registry key on Windows
// (QSettings' native format), where no file name can be tested.
namespace vesk {

bool settingsStored(const QSettings& settings);

} // namespace vesk
