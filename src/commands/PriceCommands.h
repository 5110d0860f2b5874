#pragma once

#include "SettingsWriter.h"
#include "session/CalcSession.h"

// The norm-hour price, standard ("mnuONs") or one-off ("mnuOC1", lblcNs), and the tax rate of
// the documents ("mnuOStopa"): asked until the entry is taken or the prompt is left, the
// accepted standard values stored through the settings writer.
namespace vesk {

class PriceCommands {
public:
    PriceCommands(CalcSession& session, SettingsWriter& settings)
        : m_session(session)
        , m_settings(settings) {}

    void setStandardHourPrice();
    void setVatRate();
    void setOneOffHourPrice();

private:
    void setStandardEuroHourPrice();

    CalcSession& m_session;
    SettingsWriter& m_settings;
};

} // namespace vesk
