/*
 * Takes the settings as present once their file exists, even empty.
 */
#include "SettingsPresence.h"

#include <QFileInfo>
#include <QSettings>

namespace vesk {

bool settingsStored(const QSettings& settings) {
    return QFileInfo::exists(settings.fileName());
}

} // namespace vesk
