#pragma once

#include "ActionBoxes.h"
#include "ActionReplay.h"
#include "JobRecorder.h"
#include "commands/DeviationsRunner.h"

// The deviations dialog of a calculation whose actions are recorded: while an action of a job
// file is replayed, the dialog is played as the file closed it instead of being shown; how it
// was closed is recorded either way.
namespace vesk {

class ActionDeviations final : public DeviationsRunner {
public:
    ActionDeviations(DeviationsRunner& deviations, ActionBoxes& boxes, ActionReplay& replay,
                     JobRecorder& recorder)
        : m_deviations(deviations)
        , m_boxes(boxes)
        , m_replay(replay)
        , m_recorder(recorder) {}

    void run(DeviationsDialog& dialog) override;

private:
    DeviationsRunner& m_deviations;
    ActionBoxes& m_boxes;
    ActionReplay& m_replay;
    JobRecorder& m_recorder;
};

} // namespace vesk
