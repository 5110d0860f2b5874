#include "ViewerSettings.h"

namespace vesk {

// HKEY_CURRENT_USER\Software\Vesk\vesk-help, beside Vesk's own key.
std::unique_ptr<QSettings> viewerSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Vesk"), QStringLiteral("vesk-help"));
}

} // namespace vesk
