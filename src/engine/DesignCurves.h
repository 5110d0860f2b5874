#pragma once

#include "CalcState.h"
#include "Outcome.h"
#include "PowerCurve.h"

#include <QStringView>
#include <array>
#include <span>

// The norm-hour curves of the design and consulting services: category k lies
// between curve k-1 (lower norm hours) and curve k (upper norm hours); x in kuna.
namespace vesk {

struct CurveTable {
    QStringView code;
    bool takesMultiplier;
    int categories; // n; the table has n + 1 curves
    std::array<PowerCurve, 6> curves;
};

std::span<const CurveTable> designCurveTables();
const CurveTable* findDesignCurves(QStringView code);

// Fills nsMin and nsMax for the chosen category. "GNkanal" may refuse instead
// (FormulaRefused, formulaRefused set); upper norm hours beyond 32 bits give
// TooLarge. A refusal appends its box to `messages` and leaves the norm hours.
Outcome evaluateCurves(CalcState& state, std::vector<Message>& messages);

} // namespace vesk
