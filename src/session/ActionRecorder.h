#pragma once

#include "RecordedAction.h"

#include <QJsonArray>
#include <concepts>

// What the user did, as the entry points of the session and the commands take it. Every
// entry point reports itself on entry and on return; one called from inside another (the
// compute command from Enter) is reported too, so that a recorder keeps the outer one only.
namespace vesk {

class ActionRecorder {
public:
    virtual ~ActionRecorder() = default;

    virtual void enter(RecordedAction action, const QJsonArray& arguments) = 0;
    virtual void leave() = 0;
};

// Reports one entry point for as long as it runs; nothing without a recorder.
class RecordedEntry {
public:
    RecordedEntry(ActionRecorder* recorder, RecordedAction entry, const QJsonArray& arguments = {})
        : m_recorder(recorder) {
        if (m_recorder != nullptr) {
            m_recorder->enter(entry, arguments);
        }
    }
    // The arguments made only when a recorder takes them: a run that records nothing (a batch
    // row) builds no JSON for each of its actions.
    template <std::invocable Arguments>
    RecordedEntry(ActionRecorder* recorder, RecordedAction entry, Arguments&& arguments)
        : m_recorder(recorder) {
        if (m_recorder != nullptr) {
            m_recorder->enter(entry, QJsonArray(arguments()));
        }
    }
    RecordedEntry(const RecordedEntry&) = delete;
    RecordedEntry& operator=(const RecordedEntry&) = delete;
    ~RecordedEntry() {
        if (m_recorder != nullptr) {
            m_recorder->leave();
        }
    }

private:
    ActionRecorder* m_recorder;
};

} // namespace vesk
