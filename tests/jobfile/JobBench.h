/*
 * Wires a CalcSession, its Commands and a JobDocument over one JobChannel, so that a test can
 * play, record, save and reopen a calculation without a screen. Questions pass through the channel
 * to the queue and the script defined here, and one QuietWorld fills the remaining ports.
 */
#pragma once

#include "commands/Commands.h"
#include "commands/DeviationsDialog.h"
#include "jobfile/JobChannel.h"
#include "jobfile/JobDocument.h"
#include "jobfile/QuietWorld.h"
#include "model/DesignGeometry.h"
#include "session/CalcSession.h"

#include <deque>
#include <functional>

// A calculation as the window holds it, its boxes answered from a queue of typed texts
// (every message with its first button) and its deviations dialog played by a script.
namespace vesk::testing_support {

struct QueuedBoxes final : Boxes {
    std::deque<std::optional<QString>> texts;
    int messages = 0;

    int showMessage(const BoxRequest&) override {
        ++messages;
        return 0;
    }
    std::optional<QString> askText(const TextRequest&) override {
        // An exhausted queue gives the same empty answer as a queued nullopt, so a test that must
        // know every text was used has to check the queue afterwards.
        std::optional<QString> typed;
        if (!texts.empty()) {
            typed.swap(texts.front());
            texts.pop_front();
        }
        return typed;
    }
};

struct PlayedDeviations final : DeviationsRunner {
    std::function<void(DeviationsDialog&)> script;
    void run(DeviationsDialog& dialog) override {
        // Without a script the dialog is left untouched.
        if (script) {
            script(dialog);
        }
    }
};

struct JobBench {
    explicit JobBench(std::int16_t hourPrice = 100, double vatRate = 25.0)
        : session(channel.boxes, geometry, hourPrice, vatRate) {
        session.setRecorder(&channel.recorder);
    }

    // The order matters: members are built from top to bottom, and each takes references to those
    // above it.
    QueuedBoxes boxes;
    PlayedDeviations deviations;
    QuietWorld world;
    DesignGeometry geometry;
    JobChannel channel{boxes, deviations, world, world};
    CalcSession session;
    // Help, settings and deviations come from the channel, not from the bench directly, so that a
    // replay can intercept them.
    Commands commands{session, CommandsEnvironment{QString(),
                                                   {},
                                                   world,
                                                   channel.help,
                                                   channel.settings,
                                                   world,
                                                   channel.deviations,
                                                   world,
                                                   QStringLiteral("1.0.0")}};
    JobDocument document{session, commands, channel, QStringLiteral("1.0.0")};
};

} // namespace vesk::testing_support
