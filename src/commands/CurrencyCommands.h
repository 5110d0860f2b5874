#pragma once

#include "SettingsWriter.h"
#include "session/CalcSession.h"

// The currency of the next calculation: another exchange rate ("&Željena valuta", lblKurs,
// button 3) and the working currency "Obračun u &eurima", stored through the settings writer.
namespace vesk {

class CurrencyCommands {
public:
    CurrencyCommands(CalcSession& session, SettingsWriter& settings)
        : m_session(session)
        , m_settings(settings) {}

    void chooseCurrency();
    // Checked or cleared: stored, and in force from the next service.
    void setWorkingCurrency(Currency currency);

private:
    CalcSession& m_session;
    SettingsWriter& m_settings;
};

} // namespace vesk
