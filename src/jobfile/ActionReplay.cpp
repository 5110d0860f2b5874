/*
 * Steps through one action's answers and dialogs with two separate counters, which begin() resets
 * and end() compares with the recorded counts. The action is only pointed to, and nextAnswer() and
 * nextDialog() use the pointer without a check, so they belong between those two calls.
 */
#include "ActionReplay.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

void ActionReplay::begin(const JobAction& action) {
    m_action = &action;
    m_answersUsed = 0;
    m_dialogsUsed = 0;
    m_fault.clear();
}

QString ActionReplay::end() {
    // An earlier fault takes precedence; without one, 3 recorded answers of which 2 were used
    // count as a departure.
    if (m_fault.isEmpty() &&
        (m_answersUsed != m_action->answers.size() || m_dialogsUsed != m_action->dialogs.size())) {
        m_fault = u"Program tijekom ponavljanja nije postavio sva pitanja spremljena u "
                  u"datoteci."_s;
    }
    m_action = nullptr;
    return m_fault;
}

const BoxAnswer* ActionReplay::nextAnswer(bool text) {
    // A mismatch leaves the counter alone, so the same answer is offered to the next box.
    if (m_answersUsed >= m_action->answers.size() ||
        m_action->answers.at(m_answersUsed).isText != text) {
        noteUnexpectedBox();
        return nullptr;
    }
    return &m_action->answers.at(m_answersUsed++);
}

const DeviationAnswer* ActionReplay::nextDialog() {
    if (m_dialogsUsed >= m_action->dialogs.size()) {
        noteUnexpectedBox();
        return nullptr;
    }
    return &m_action->dialogs.at(m_dialogsUsed++);
}

void ActionReplay::noteUnexpectedBox() {
    if (m_fault.isEmpty()) {
        m_fault = u"Program je tijekom ponavljanja postavio pitanje na koje datoteka nema "
                  u"odgovor."_s;
    }
}

} // namespace vesk
