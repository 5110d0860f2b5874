#pragma once

#include "ActionReplay.h"
#include "model/HelpViewer.h"

// The help windows of a calculation whose job file may be replayed: a replay opens none.
namespace vesk {

class ReplayHelpGate final : public HelpViewer {
public:
    ReplayHelpGate(HelpViewer& help, const ActionReplay& replay)
        : m_help(help)
        , m_replay(replay) {}

    bool openHelpFile(const QString& path, const QString& topic) override {
        return !m_replay.active() && m_help.openHelpFile(path, topic);
    }
    void closeAll() override { m_help.closeAll(); }

private:
    HelpViewer& m_help;
    const ActionReplay& m_replay;
};

} // namespace vesk
