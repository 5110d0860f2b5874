/*
 * Passes box requests on to the real boxes and records the answers or, during a replay, answers
 * from the replay and shows nothing. Answers taken from the replay are recorded again. While
 * m_dialogOpen is set, nothing is recorded and no replay answer is used up.
 */
#include "ActionBoxes.h"

namespace vesk {

int ActionBoxes::showMessage(const BoxRequest& request) {
    if (m_dialogOpen) {
        return m_replay.active() ? 0 : m_boxes.showMessage(request);
    }
    if (!m_replay.active()) {
        const int button = m_boxes.showMessage(request);
        m_recorder.noteAnswer(BoxAnswer{false, button, std::nullopt});
        return button;
    }
    return replayedButton(request);
}

// A button the box does not have closes it, unrecorded.
int ActionBoxes::replayedButton(const BoxRequest& request) {
    const BoxAnswer* answer = m_replay.nextAnswer(false);
    const int last = buttonCount(request.buttons) - 1;
    const bool closable = request.buttons == BoxButtons::YesNoOrClose;
    // Buttons count from 0, so a box with two accepts 0 and 1. A negative button stands for
    // closing and is accepted only where the box can be closed without a choice.
    if (answer == nullptr || answer->button > last || (answer->button < 0 && !closable)) {
        if (answer != nullptr) {
            m_replay.noteUnexpectedBox();
        }
        return closable ? kBoxClosed : closingButton(request.buttons);
    }
    m_recorder.noteAnswer(BoxAnswer{false, answer->button, std::nullopt});
    return answer->button;
}

std::optional<QString> ActionBoxes::askText(const TextRequest& request) {
    if (m_dialogOpen) {
        return m_replay.active() ? std::nullopt : m_boxes.askText(request);
    }
    std::optional<QString> typed;
    if (m_replay.active()) {
        const BoxAnswer* answer = m_replay.nextAnswer(true);
        // No answer left to replay returns without recording, whereas a replayed answer without
        // text is recorded below.
        if (answer == nullptr) {
            return std::nullopt;
        }
        typed = answer->text;
    } else {
        typed = m_boxes.askText(request);
    }
    m_recorder.noteAnswer(BoxAnswer{true, 0, typed});
    return typed;
}

void ActionBoxes::showNote(const QString& text) {
    if (!m_replay.active()) {
        m_boxes.showNote(text);
    }
}

} // namespace vesk
