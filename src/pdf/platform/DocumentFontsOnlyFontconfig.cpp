// fontconfig's own configuration without a file: no font folders, no rules. Qt's font
// database takes the current configuration as it finds it, and adds the program's fonts to it.
#include "pdf/DocumentFontsOnly.h"

#include <fontconfig/fontconfig.h>

namespace vesk {

void useDocumentFontsOnly() {
    FcConfig* own = FcConfigCreate();
    if (own != nullptr) {
        // The current configuration holds a reference of its own.
        FcConfigSetCurrent(own);
        FcConfigDestroy(own);
    }
}

} // namespace vesk
