#pragma once

#include "PriceRequest.h"
#include "engine/CalcState.h"

#include <QByteArray>
#include <QDate>

// The files a price run wrote (--report, --pdf, --save), recorded in the register of offers as
// the window records them. A register that cannot be written changes nothing of the run: it
// is only said.
namespace vesk::cli {

// The warning for standard error; empty when every file was recorded or none was written.
QByteArray recordPriceDocuments(const PriceRequest& request, const CalcState& state, QDate today);

} // namespace vesk::cli
