#pragma once

#include "ActionReplay.h"
#include "commands/SettingsWriter.h"

// The settings of a calculation whose job file may be replayed: a replay changes the
// calculation only, so what it sets is taken as kept and nothing is written.
namespace vesk {

class ReplaySettingsGate final : public SettingsWriter {
public:
    ReplaySettingsGate(SettingsWriter& settings, const ActionReplay& replay)
        : m_settings(settings)
        , m_replay(replay) {}

    bool writeStandardHourPrice(const QString& typed) override {
        return m_replay.active() || m_settings.writeStandardHourPrice(typed);
    }
    bool writeEuroHourPrice(const QString& shown) override {
        return m_replay.active() || m_settings.writeEuroHourPrice(shown);
    }
    bool writeVatRate(double percent) override {
        return m_replay.active() || m_settings.writeVatRate(percent);
    }
    bool writeWorkingCurrency(Currency currency) override {
        return m_replay.active() || m_settings.writeWorkingCurrency(currency);
    }

private:
    SettingsWriter& m_settings;
    const ActionReplay& m_replay;
};

} // namespace vesk
