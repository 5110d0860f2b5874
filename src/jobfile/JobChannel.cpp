/*
 * Passes boxes, dialogs, settings and help on to the front end, or answers them from a recorded
 * action while one is replayed. enter() and leave() bracket an entry point and decide which action
 * receives the answers, while beginReplay() and endReplay() bracket a replay. Both brackets can be
 * open at once, so a replayed action is recorded anew with the answers it was given. The first
 * departure from the recording is kept as the fault that endReplay() returns.
 */
#include "JobChannel.h"

#include "commands/DeviationsDialog.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kUnexpectedBox =
    u"Program je tijekom ponavljanja postavio pitanje na koje datoteka nema odgovor."_s;

// Typing in a box records its last text only.
bool keepsLastOnly(RecordedAction action) {
    return action == RecordedAction::Input || action == RecordedAction::Name;
}

} // namespace

JobChannel::JobChannel(Boxes& boxes, DeviationsRunner& deviations, SettingsWriter& settings,
                       HelpViewer& help)
    : m_boxes(boxes)
    , m_deviations(deviations)
    , m_settings(settings)
    , m_help(help) {}

// Only the address is kept, so the action must stay alive and in place until endReplay().
void JobChannel::beginReplay(const JobAction& action) {
    m_replay = &action;
    m_answersUsed = 0;
    m_dialogsUsed = 0;
    m_replayFault.clear();
}

QString JobChannel::endReplay() {
    // Leftovers are reported only when no earlier fault was noted, since a replay that went astray
    // will often leave some behind.
    if (m_replayFault.isEmpty() &&
        (m_answersUsed != m_replay->answers.size() || m_dialogsUsed != m_replay->dialogs.size())) {
        m_replayFault = u"Program tijekom ponavljanja nije postavio sva pitanja spremljena u "
                        u"datoteci."_s;
    }
    m_replay = nullptr;
    return m_replayFault;
}

void JobChannel::enter(RecordedAction action, const QJsonArray& arguments) {
    // Only the outermost entry is recorded. An entry point that calls another raises the depth
    // from 1 to 2, and the inner call adds nothing; otherwise one step of the user would be listed
    // twice.
    if (m_depth++ > 0) {
        return;
    }
    m_recording = true;
    const QString entry = actionName(action);
    // Typing 1, 12 and 125 in a row leaves one action holding the arguments of 125. An action that
    // already has box answers is not overwritten, because they were given for its own arguments.
    if (keepsLastOnly(action) && !m_actions.isEmpty() && m_actions.last().entry == entry &&
        m_actions.last().answers.isEmpty()) {
        m_actions.last().arguments = arguments;
        return;
    }
    m_actions.append(JobAction{entry, arguments, {}, {}});
}

void JobChannel::leave() {
    // Needs exactly one call for each enter(); at depth 0, answers are no longer attached to an
    // action.
    if (--m_depth == 0) {
        m_recording = false;
    }
}

JobAction* JobChannel::current() {
    // Null outside an outermost enter() and leave(). The pointer leads into m_actions and must not
    // be kept across a change to that list.
    return m_recording && !m_actions.isEmpty() ? &m_actions.last() : nullptr;
}

const BoxAnswer* JobChannel::nextAnswer(bool text) {
    if (m_answersUsed >= m_replay->answers.size() ||
        m_replay->answers.at(m_answersUsed).isText != text) {
        if (m_replayFault.isEmpty()) {
            m_replayFault = kUnexpectedBox;
        }
        return nullptr;
    }
    return &m_replay->answers.at(m_answersUsed++);
}

int JobChannel::showMessage(const BoxRequest& request) {
    // A box raised while the dialog runs is not recorded. In a replay it is not shown either: it
    // gets button 0 and uses up no recorded answer.
    if (m_inDialog) {
        return m_replay != nullptr ? 0 : m_boxes.showMessage(request);
    }
    int button = 0;
    if (m_replay != nullptr) {
        const BoxAnswer* answer = nextAnswer(false);
        // Buttons count from 0, so a box with two of them accepts 0 and 1. A negative button
        // stands for closing and fits only YesNoOrClose.
        const int last = buttonCount(request.buttons) - 1;
        const bool closable = request.buttons == BoxButtons::YesNoOrClose;
        if (answer == nullptr || answer->button > last || (answer->button < 0 && !closable)) {
            if (answer != nullptr && m_replayFault.isEmpty()) {
                m_replayFault = kUnexpectedBox;
            }
            // The calculation goes on as if the box had been closed, and nothing is recorded. An
            // answer refused for its button has already been counted as used.
            return closable ? kBoxClosed : closingButton(request.buttons);
        }
        button = answer->button;
    } else {
        button = m_boxes.showMessage(request);
    }
    if (JobAction* action = current()) {
        action->answers.append(BoxAnswer{false, button, std::nullopt});
    }
    return button;
}

std::optional<QString> JobChannel::askText(const TextRequest& request) {
    if (m_inDialog) {
        return m_replay != nullptr ? std::nullopt : m_boxes.askText(request);
    }
    std::optional<QString> typed;
    if (m_replay != nullptr) {
        const BoxAnswer* answer = nextAnswer(true);
        // No fitting answer, which nextAnswer() has noted as a fault. A recorded cancel is
        // different: it has an answer without text and is recorded again below.
        if (answer == nullptr) {
            return std::nullopt;
        }
        typed = answer->text;
    } else {
        typed = m_boxes.askText(request);
    }
    if (JobAction* action = current()) {
        action->answers.append(BoxAnswer{true, 0, typed});
    }
    return typed;
}

void JobChannel::showNote(const QString& text) {
    if (m_replay == nullptr) {
        m_boxes.showNote(text);
    }
}

void JobChannel::run(DeviationsDialog& dialog) {
    m_inDialog = true;
    if (m_replay == nullptr) {
        m_deviations.run(dialog);
    } else if (m_dialogsUsed < m_replay->dialogs.size()) {
        const DeviationAnswer& answer = m_replay->dialogs.at(m_dialogsUsed++);
        if (answer.identical) {
            dialog.chooseIdentical();
        }
        if (answer.familyHouses) {
            dialog.chooseFamilyHouses();
        }
        if (answer.reduce) {
            dialog.chooseReduce();
        }
        dialog.editRate(answer.rate);
        if (answer.confirmed) {
            dialog.confirm();
        }
    } else if (m_replayFault.isEmpty()) {
        m_replayFault = kUnexpectedBox;
    }
    // Reached with an open dialog when no answer was left or the recorded one was not confirmed.
    // m_inDialog is still set, so boxes raised by cancelling stay out of the record.
    if (dialog.isOpen()) {
        dialog.cancel();
    }
    m_inDialog = false;
    if (JobAction* action = current()) {
        // Read back from the dialog instead of copied from the answer, so the record holds what
        // the dialog ended with.
        action->dialogs.append(DeviationAnswer{dialog.identicalChosen(),
                                               dialog.familyHousesChosen(), dialog.reduceChosen(),
                                               dialog.rateText(), dialog.confirmed()});
    }
}

bool JobChannel::writeStandardHourPrice(const QString& typed) {
    // A replay reports success without writing, so replaying a file leaves the stored settings
    // alone while the calculation carries on. The three writers below follow the same rule.
    return m_replay != nullptr || m_settings.writeStandardHourPrice(typed);
}

bool JobChannel::writeEuroHourPrice(const QString& shown) {
    return m_replay != nullptr || m_settings.writeEuroHourPrice(shown);
}

bool JobChannel::writeVatRate(double percent) {
    return m_replay != nullptr || m_settings.writeVatRate(percent);
}

bool JobChannel::writeWorkingCurrency(Currency currency) {
    return m_replay != nullptr || m_settings.writeWorkingCurrency(currency);
}

bool JobChannel::openHelpFile(const QString& path, const QString& topic) {
    // Unlike the settings, help reports false in a replay, as nothing was opened.
    return m_replay == nullptr && m_help.openHelpFile(path, topic);
}

void JobChannel::closeAll() {
    m_help.closeAll();
}

} // namespace vesk
