#pragma once

#include "JobFile.h"
#include "session/ActionRecorder.h"

#include <QList>

// Keeps what the user did, action by action, with the answers given on the way: the outer
// action of nested entry points only, and of typing in a box only its last text.
namespace vesk {

class JobRecorder final : public ActionRecorder {
public:
    // The actions recorded since the last forget(), in order.
    const QList<JobAction>& actions() const { return m_actions; }
    void forget() { m_actions.clear(); }

    void enter(RecordedAction action, const QJsonArray& arguments) override;
    void leave() override;

    // An answer given while an action runs belongs to it; outside an action it is dropped.
    void noteAnswer(const BoxAnswer& answer);
    void noteDialog(const DeviationAnswer& dialog);

private:
    JobAction* current();

    QList<JobAction> m_actions;
    int m_depth = 0;
};

} // namespace vesk
