// A job file from anywhere: reading it never crashes; a refusal is a sentence a box holds;
// what reads writes back to the same job; what replays ends in a calculation the window can
// show, and replays again to the same figures.
#include "FuzzSupport.h"
#include "jobfile/JobFile.h"
#include "jobfile/JobReplay.h"

#include <QByteArray>
#include <cmath>

namespace {

using vesk::CalcState;

// Long files replay in the tests; the fuzzer's time goes to many short ones.
constexpr qsizetype kMostReplayedActions = 64;

bool reachable(const CalcState& state) {
    const bool scale = state.mapScale == 0 || vesk::mapScaleIndex(state.mapScale).has_value();
    return scale && state.phaseCount >= 0 && state.phaseCount <= vesk::kMaxPhases &&
           state.supervisionChoice >= -1 && state.supervisionChoice < vesk::kSupervisionKinds &&
           std::isfinite(state.hourPrice) && std::isfinite(state.currency.rate()) &&
           std::isfinite(state.currency.kunaFactor()) && state.currency.kunaFactor() > 0.0 &&
           state.jobName.size() <= 255;
}

// Whatever the file holds, the sentence that refuses it stays short.
constexpr qsizetype kLongestRefusal = 400;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const vesk::JobReading reading = vesk::readJob(bytes);
    if (!reading.job) {
        VESK_FUZZ_CHECK(!reading.error.isEmpty() && reading.error.size() <= kLongestRefusal);
        return 0;
    }
    const QByteArray written = vesk::writeJob(*reading.job);
    const vesk::JobReading again = vesk::readJob(written);
    VESK_FUZZ_CHECK(again.job && *again.job == *reading.job);
    if (reading.job->actions.size() > kMostReplayedActions) {
        return 0;
    }
    const vesk::JobCheck check = vesk::checkJob(written, QStringLiteral("1.0.0"));
    if (!check.checked) {
        VESK_FUZZ_CHECK(!check.error.isEmpty() && check.error.size() <= kLongestRefusal);
        return 0;
    }
    VESK_FUZZ_CHECK(reachable(check.checked->state));
    vesk::JobFile recomputed = check.checked->job;
    recomputed.results = check.checked->recomputed;
    const vesk::JobCheck replayed =
        vesk::checkJob(vesk::writeJob(recomputed), QStringLiteral("1.0.0"));
    VESK_FUZZ_CHECK(replayed.checked && replayed.checked->differences.isEmpty());
    return 0;
}
