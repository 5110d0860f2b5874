#pragma once

#include "PrintLines.h"
#include "engine/CalcState.h"

#include <QDate>
#include <QList>

// The direct print of the calculation on display (button 18): the job's name ending in
// column 44, the service, its input and price, the phase table when the phase frame shows,
// the tax and the total, then at 8 points the share of the budget value and the program
// line. Every value is read as the window shows it.
namespace vesk {

inline constexpr int kFootnotePoints = 8;
inline constexpr int kPrintRuleWidth = 86;

QList<PrintLine> calculationPrint(const CalcState& state, QDate today);

} // namespace vesk
