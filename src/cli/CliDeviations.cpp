/*
 * Plays the user's steps in order: the rate, the optional reduction, then the confirmation.
 */
#include "CliDeviations.h"

#include "commands/DeviationsDialog.h"

namespace vesk::cli {

void CliDeviations::run(DeviationsDialog& dialog) {
    dialog.editRate(m_rate);
    if (m_reduce) {
        dialog.chooseReduce();
    }
    dialog.confirm();
}

} // namespace vesk::cli
