#pragma once

#include "CalcState.h"
#include "NormHours.h"
#include "Outcome.h"
#include "PowerCurve.h"

#include <QStringView>
#include <array>
#include <span>

// The norm-hour curves of the design and consulting services: category k lies
// between curve k-1 (lower norm hours) and curve k (upper norm hours); x in kuna.
namespace vesk {

// A rule of the table that takes categories away at small values.
enum class CategoryRule {
    None,
    SewerLimits, // see sewerCategoryRuledOut
};

struct CurveTable {
    QStringView code;
    bool takesMultiplier;
    int categories; // n; the table has n + 1 curves
    CategoryRule rule;
    std::array<PowerCurve, 6> curves;
};

std::span<const CurveTable> designCurveTables();
const CurveTable* findDesignCurves(QStringView code);

// The curves of a design or consulting service at x kuna, the multiplier applied where the
// table takes it: "KonzA" has one pair whatever the category, the rest the pair of category
// 1..n. Nothing for a code without curves or a category outside its table.
std::optional<CurveHours> designCurveHours(QStringView code, double xKuna, int category,
                                           double multiplier);

// The sewer rule (external water supply and sewers) rules out categories IV and V up to
// 220 000 kn and V up to 1 500 000 kn.
bool sewerCategoryRuledOut(double xKuna, int category);

// Fills nsMin and nsMax for the chosen category. A table with the sewer rule may refuse instead
// (FormulaRefused, formulaRefused set); upper norm hours beyond 32 bits give
// TooLarge. A refusal appends its box to `messages` and leaves the norm hours.
Outcome evaluateCurves(CalcState& state, std::vector<Message>& messages);

} // namespace vesk
