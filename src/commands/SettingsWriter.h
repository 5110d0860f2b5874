#pragma once

#include "engine/Currency.h"

#include <QString>

// Where the price, tax and currency commands persist what the user set: the settings
// "Satnica", "SatnicaEUR", "ZadnjaStopa" and "Valuta" of the per-user store. Each write goes
// to the store at once.
namespace vesk {

class SettingsWriter {
public:
    virtual ~SettingsWriter() = default;

    // "Satnica": the accepted standard norm-hour price, exactly as the user typed it.
    // False when the store could not keep it (a folder that cannot be written).
    virtual bool writeStandardHourPrice(const QString& typed) = 0;

    // "SatnicaEUR": the accepted standard euro price, to the cent ("45,50").
    // False when the store could not keep it.
    virtual bool writeEuroHourPrice(const QString& shown) = 0;

    // "ZadnjaStopa": the accepted tax rate in percent, stored in its plain shown form.
    // False when the store could not keep it.
    virtual bool writeVatRate(double percent) = 0;

    // "Valuta": the working currency, Kuna or Euro. False when the store could not keep it.
    virtual bool writeWorkingCurrency(Currency currency) = 0;
};

} // namespace vesk
