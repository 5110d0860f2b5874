/*
 * Flattens nested enter() and leave() calls into a list: a depth counter lets only the outermost
 * enter() add an action, and answers noted before its leave() go to the last entry. Calls must
 * pair up, or later actions would count as nested and be lost.
 */
#include "JobRecorder.h"

namespace vesk {

namespace {

// Typing in a box records its last text only.
bool keepsLastOnly(RecordedAction action) {
    return action == RecordedAction::Input || action == RecordedAction::Name;
}

} // namespace

void JobRecorder::enter(RecordedAction action, const QJsonArray& arguments) {
    if (m_depth++ > 0) {
        return;
    }
    const QString entry = actionName(action);
    // An entry that already holds answers is kept, since they belong to its own arguments.
    if (keepsLastOnly(action) && !m_actions.isEmpty() && m_actions.last().entry == entry &&
        m_actions.last().answers.isEmpty()) {
        m_actions.last().arguments = arguments;
        return;
    }
    m_actions.append(JobAction{entry, arguments, {}, {}});
}

void JobRecorder::leave() {
    --m_depth;
}

JobAction* JobRecorder::current() {
    // The list can be empty inside an action, when forget() ran after enter().
    return m_depth > 0 && !m_actions.isEmpty() ? &m_actions.last() : nullptr;
}

void JobRecorder::noteAnswer(const BoxAnswer& answer) {
    if (JobAction* action = current()) {
        action->answers.append(answer);
    }
}

void JobRecorder::noteDialog(const DeviationAnswer& dialog) {
    if (JobAction* action = current()) {
        action->dialogs.append(dialog);
    }
}

} // namespace vesk
