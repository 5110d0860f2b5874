/*
 * Runs the deviations dialog through the wrapped runner or plays it from the next recorded answer,
 * then records the state it ended in. Boxes are told that the dialog is open before it starts and
 * released only after any cancelling.
 */
#include "ActionDeviations.h"

#include "commands/DeviationsDialog.h"

namespace vesk {

namespace {

void play(DeviationsDialog& dialog, const DeviationAnswer& answer) {
    if (answer.identical) {
        dialog.chooseIdentical();
    }
    if (answer.familyHouses) {
        dialog.chooseFamilyHouses();
    }
    if (answer.reduce) {
        dialog.chooseReduce();
    }
    // The rate is set after the choices and before confirm(), so confirming sees the recorded
    // text.
    dialog.editRate(answer.rate);
    if (answer.confirmed) {
        dialog.confirm();
    }
}

} // namespace

void ActionDeviations::run(DeviationsDialog& dialog) {
    m_boxes.setDialogOpen(true);
    if (!m_replay.active()) {
        m_deviations.run(dialog);
    } else if (const DeviationAnswer* answer = m_replay.nextDialog()) {
        play(dialog, *answer);
    }
    // Still open when no answer was left or the recorded one was not confirmed; cancelling
    // precedes the release of the boxes.
    if (dialog.isOpen()) {
        dialog.cancel();
    }
    m_boxes.setDialogOpen(false);
    m_recorder.noteDialog(DeviationAnswer{dialog.identicalChosen(), dialog.familyHousesChosen(),
                                          dialog.reduceChosen(), dialog.rateText(),
                                          dialog.confirmed()});
}

} // namespace vesk
