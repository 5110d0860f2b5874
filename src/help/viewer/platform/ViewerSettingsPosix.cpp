/*
 * Opens the viewer's settings as a per-user INI file, a new object that each caller owns.
 */
#include "ViewerSettings.h"

namespace vesk {

// ~/.config/Vesk/vesk-help.ini
std::unique_ptr<QSettings> viewerSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Vesk"), QStringLiteral("vesk-help"));
}

} // namespace vesk
