#pragma once

#include "JobFile.h"

#include <QString>

// The action of a job file being replayed: hands out its box answers and dialogs in the order
// they were recorded, and keeps the first way the replay went otherwise.
namespace vesk {

class ActionReplay {
public:
    // Answers from `action` until end(); `action` must outlive it.
    void begin(const JobAction& action);
    // Why the action went another way than recorded (a box without an answer, an answer left
    // over); empty when it went the same way.
    QString end();
    bool active() const { return m_action != nullptr; }

    // The next box answer when it is of the kind asked for (a text or a button); else none,
    // and the replay went another way.
    const BoxAnswer* nextAnswer(bool text);
    // The next closing of the deviations dialog; else none, and the replay went another way.
    const DeviationAnswer* nextDialog();
    // The program asked what the file holds no answer for.
    void noteUnexpectedBox();

private:
    const JobAction* m_action = nullptr;
    qsizetype m_answersUsed = 0;
    qsizetype m_dialogsUsed = 0;
    QString m_fault;
};

} // namespace vesk
