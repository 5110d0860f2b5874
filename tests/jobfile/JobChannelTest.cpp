/*
 * Makes the same port calls through one JobChannel twice, first live and then between the replay's
 * begin and end, and compares the counters, the live text queue and the recorded action.
 */
#include "jobfile/JobChannel.h"

#include "JobBench.h"

#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

struct CountingPorts final : SettingsWriter, HelpViewer {
    int writes = 0;
    int helpOpened = 0;

    // The comma expression counts the call and then reports success.
    bool writeStandardHourPrice(const QString&) override { return ++writes, true; }
    bool writeEuroHourPrice(const QString&) override { return ++writes, true; }
    bool writeVatRate(double) override { return ++writes, true; }
    bool writeWorkingCurrency(Currency) override { return ++writes, true; }
    bool openHelpFile(const QString&, const QString&) override { return ++helpOpened, true; }
    void closeAll() override {}
};

void touchEveryPort(JobChannel& channel) {
    channel.settings.writeStandardHourPrice(u"120"_s);
    channel.settings.writeEuroHourPrice(u"15,93"_s);
    channel.settings.writeVatRate(13.0);
    channel.settings.writeWorkingCurrency(Currency::Euro);
    channel.help.openHelpFile(u"vesk.chm"_s, u"1021"_s);
}

// Only a replay is kept from the settings and the help windows, and the box answers come
// from the file only then; the action replayed is recorded as it went.
TEST(JobChannel, AReplayWritesNoSettingOpensNoHelpAndRecordsItsAnswers) {
    QueuedBoxes boxes;
    boxes.texts.push_back(u"typed live"_s);
    PlayedDeviations deviations;
    CountingPorts ports;
    // The counter is passed twice because it serves both as settings writer and as help viewer.
    JobChannel channel(boxes, deviations, ports, ports);

    touchEveryPort(channel);
    EXPECT_EQ(ports.writes, 4);
    EXPECT_EQ(ports.helpOpened, 1);

    // An action without arguments and with a single box answer, "13", for the replay to hand out.
    const JobAction action{actionName(RecordedAction::VatRate), {}, {{true, 0, u"13"_s}}, {}};
    channel.replay.begin(action);
    channel.recorder.enter(RecordedAction::VatRate, {});
    touchEveryPort(channel);
    // The write reports success although it is held back, so a command being replayed takes its
    // normal path.
    EXPECT_TRUE(channel.settings.writeVatRate(13.0));
    EXPECT_EQ(channel.boxes.askText(TextRequest{}), u"13"_s);
    channel.recorder.leave();
    // An empty string means the replay ended without an error, its one answer used.
    EXPECT_EQ(channel.replay.end(), QString());

    EXPECT_EQ(ports.writes, 4);
    EXPECT_EQ(ports.helpOpened, 1);
    // The live text is still queued: the replayed question did not reach the real boxes.
    EXPECT_EQ(boxes.texts.size(), 1U);
    ASSERT_EQ(channel.recorder.actions().size(), 1);
    EXPECT_EQ(channel.recorder.actions().front(), action);
}

} // namespace
} // namespace vesk::testing_support
