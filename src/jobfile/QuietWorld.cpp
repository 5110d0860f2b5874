/*
 * Answers the deviations dialog by cancelling it at once.
 */
#include "QuietWorld.h"

#include "commands/DeviationsDialog.h"

namespace vesk {

void QuietWorld::run(DeviationsDialog& dialog) {
    dialog.cancel();
}

} // namespace vesk
