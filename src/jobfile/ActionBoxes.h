#pragma once

#include "ActionReplay.h"
#include "JobRecorder.h"
#include "model/Boxes.h"

// The boxes of a calculation whose actions are recorded: while an action of a job file is
// replayed, a box is answered from it instead of being shown; the answer is recorded either
// way. The boxes of the open deviations dialog belong to the dialog's closing state: they are
// neither recorded nor taken from the file's answers.
namespace vesk {

class ActionBoxes final : public Boxes {
public:
    ActionBoxes(Boxes& boxes, ActionReplay& replay, JobRecorder& recorder)
        : m_boxes(boxes)
        , m_replay(replay)
        , m_recorder(recorder) {}

    int showMessage(const BoxRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    void showNote(const QString& text) override;

    void setDialogOpen(bool open) { m_dialogOpen = open; }

private:
    int replayedButton(const BoxRequest& request);

    Boxes& m_boxes;
    ActionReplay& m_replay;
    JobRecorder& m_recorder;
    bool m_dialogOpen = false;
};

} // namespace vesk
