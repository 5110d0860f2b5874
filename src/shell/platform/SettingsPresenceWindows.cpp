#include "SettingsPresence.h"

#include <QSettings>

namespace vesk {

// The key exists once anything was written under it.
bool settingsStored(const QSettings& settings) {
    return !settings.allKeys().isEmpty();
}

} // namespace vesk
