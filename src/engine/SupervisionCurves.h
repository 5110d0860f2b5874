#pragma once

#include "CalcState.h"
#include "NormHours.h"
#include "Outcome.h"

#include <QStringView>
#include <optional>
#include <vector>

// The norm-hour curves of the supervision of works, per kind of works: category
// k lies between curve k-1 (lower norm hours) and curve k (upper); x in kuna.
// No supervision curve takes nsMultiplier.
namespace vesk {

// The curves of a kind of works at x kuna for category 1..n; nothing for a kind without
// curves or a category outside its table.
std::optional<CurveHours> supervisionCurveHours(QStringView kind, double xKuna,
                                                std::optional<Category> category);

// Fills nsMin and nsMax for `supervisionKind` and the chosen category. A kind
// without curves, no category or one above the kind's categories gives Nothing
// and changes nothing; upper norm hours beyond 32 bits give TooLarge.
Outcome evaluateSupervisionCurves(CalcState& state, std::vector<Message>& messages);

} // namespace vesk
