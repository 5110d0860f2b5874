/*
 * Blocks until the dialog ends; the outcome stays in the model passed in.
 */
#include "QtDeviationsRunner.h"

#include "DeviationsDialogWidget.h"

namespace vesk {

void QtDeviationsRunner::run(DeviationsDialog& dialog) {
    DeviationsDialogWidget widget(dialog, m_parent);
    widget.exec();
}

} // namespace vesk
