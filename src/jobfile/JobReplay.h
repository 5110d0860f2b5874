#pragma once

#include "JobFile.h"
#include "ShownResults.h"
#include "engine/CalcState.h"

#include <QString>
#include <optional>

// Opening a job file: its actions replayed through the entry points the window uses, first
// into a calculation of its own, so that a file that does not replay leaves the one on
// screen as it was; then the recomputed figures beside the stored ones.
namespace vesk {

class CalcSession;
class Commands;
struct JobChannel;

// Replays the job's actions on `session` and `commands`, whose boxes, deviations dialog,
// settings and help go through `channel`. The calculation starts over from the job's
// settings. Returns why the replay failed (an unknown action or service, a box the file
// has no answer for), empty when it succeeded.
QString replayJob(const JobFile& job, CalcSession& session, Commands& commands,
                  JobChannel& channel);

struct CheckedJob {
    JobFile job;
    ShownResults recomputed;
    QList<FigureDifference> differences; // empty when the file prices as it was saved
    CalcState state;                     // the calculation replayed
};

struct JobCheck {
    std::optional<CheckedJob> checked;
    QString error; // a sentence for a box when there is nothing to open
};

// Reads the file's text and replays it into a calculation without a window. A PDF of Vesk is
// opened at the (first) calculation it carries.
JobCheck checkJob(const QByteArray& bytes, const QString& programVersion);

} // namespace vesk
