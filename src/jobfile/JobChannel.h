#pragma once

#include "ActionBoxes.h"
#include "ActionDeviations.h"
#include "ActionReplay.h"
#include "JobRecorder.h"
#include "ReplayHelpGate.h"
#include "ReplaySettingsGate.h"

// What stands between a calculation and the boxes, the deviations dialog, the settings and
// the help windows of its front end, so that what the user does can be saved and replayed:
// the recorder, the action being replayed, and the ports that answer from it. A front end
// hands the session and the commands these ports in place of its own.
namespace vesk {

struct JobChannel {
    JobChannel(Boxes& shownBoxes, DeviationsRunner& shownDeviations, SettingsWriter& store,
               HelpViewer& helpWindows)
        : boxes(shownBoxes, replay, recorder)
        , deviations(shownDeviations, boxes, replay, recorder)
        , settings(store, replay)
        , help(helpWindows, replay) {}
    JobChannel(const JobChannel&) = delete;
    JobChannel& operator=(const JobChannel&) = delete;

    JobRecorder recorder;
    ActionReplay replay;
    ActionBoxes boxes;
    ActionDeviations deviations;
    ReplaySettingsGate settings;
    ReplayHelpGate help;
};

} // namespace vesk
