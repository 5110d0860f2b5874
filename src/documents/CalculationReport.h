#pragma once

#include "ProgramStamp.h"
#include "engine/CalcState.h"

#include <QString>
#include <QStringList>

// The calculation report: a head with the job's name, the calculation body with its
// footer, padded to one page of 61 lines.
namespace vesk {

inline constexpr int kPageLines = 61;

// The typed name of the job, or the service title while the name box holds its placeholder;
// without the " 1 : " of an urban plan's scale and the "TEHNIČKO " of consulting.
QString documentTitle(const CalcState& state);

// Every line of the report file.
QStringList reportLines(const CalcState& state, const ProgramStamp& stamp);

} // namespace vesk
