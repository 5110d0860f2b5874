#pragma once

#include "documents/ProgramStamp.h"
#include "engine/CalcState.h"

#include <cstdint>

// What a run takes from the user's settings and the world: the stored norm-hour price and
// tax rate, and the version and date the report footer names.
namespace vesk::cli {

struct CliSettings {
    std::int16_t standardHourPrice = 100; // kuna, "Satnica"
    double vatRate = 25.0;                // percent, "ZadnjaStopa"
    ProgramStamp stamp;
    Currency workingCurrency = Currency::Kuna;                // "Valuta"
    TypedPrice euroHourPrice{13.27, QStringLiteral("13,27")}; // "SatnicaEUR"
};

// The stored settings, the running version, and today, or the day of SOURCE_DATE_EPOCH
// (seconds since 1970, UTC) when that is set, so that a report can be made again byte for byte.
CliSettings loadCliSettings();

} // namespace vesk::cli
