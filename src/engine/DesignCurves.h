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

// Which pair of a table's curves gives the norm hours.
enum class CurvePairing {
    ByCategory, // category k lies between curve k-1 and curve k
    OneForAll,  // curves 0 and 1 whatever the category (consulting has none)
};

struct CurveTable {
    QStringView code;
    bool takesMultiplier;
    int categories; // n; the table has n + 1 curves
    CategoryRule rule;
    CurvePairing pairing;
    std::array<PowerCurve, 6> curves;
};

std::span<const CurveTable> designCurveTables();
const CurveTable* findDesignCurves(QStringView code);

// The curves of a table at x kuna, the multiplier applied where the table takes it: the pair
// its pairing names. Nothing for a category outside a table priced by category.
std::optional<CurveHours> curveHours(const CurveTable& table, double xKuna,
                                     std::optional<Category> category, double multiplier);

// curveHours of the table of a design or consulting service; nothing for a code without one.
std::optional<CurveHours> designCurveHours(QStringView code, double xKuna,
                                           std::optional<Category> category, double multiplier);

// The sewer rule (external water supply and sewers) rules out categories IV and V up to
// 220 000 kn and V up to 1 500 000 kn.
bool sewerCategoryRuledOut(double xKuna, std::optional<Category> category);

// Fills nsMin and nsMax for the chosen category. A table with the sewer rule may refuse instead
// (FormulaRefused, formulaRefused set); upper norm hours beyond 32 bits give
// TooLarge. A refusal appends its box to `messages` and leaves the norm hours.
Outcome evaluateCurves(CalcState& state, std::vector<Message>& messages);

} // namespace vesk
