#pragma once

#include "ProgramStamp.h"
#include "engine/CalcState.h"

#include <QStringList>

// The calculation as reports and offers write it: title, input, price, phases, totals with
// the tax and, for a report, the percentage of the budget value and the program footer.
// Every value is read as the window shows it.
namespace vesk {

inline constexpr int kRuleWidth = 62; // the hyphen and "=" rules

class TextColumns;

// The title, the value, the category, the norm-hour range, the price and the notes.
void writeHeadOfPrice(const CalcState& state, TextColumns& out);

// Writes the rows of the body in order; the rows after the total with tax only when `isReport`.
void writeCalculationBody(TextColumns& out, const CalcState& state, bool isReport,
                          const ProgramStamp& stamp);

// The body's lines on their own.
QStringList calculationBody(const CalcState& state, bool isReport, const ProgramStamp& stamp);

// The chosen amount, lblOdabir read as a number; 0 when it shows none.
double chosenAmountShown(const CalcState& state);

} // namespace vesk
