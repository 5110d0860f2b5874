#pragma once

#include "TargetFee.h"

#include <QString>
#include <QStringList>

// The words of a target fee's analysis, as the dialog and the command line show them; amounts
// "#,0.00", norm hours "#,0.0", percentages "0.00", all with `currency` ("kn", "€", ...).
namespace vesk {

QStringList targetFeeLines(const TargetFeeInput& input, const TargetFeeAnalysis& analysis,
                           const QString& currency);

// The warning below the lowest amount, the note above the highest, or an empty text.
QString targetFeeWarning(const TargetFeeAnalysis& analysis);

// What applying the plan does ("Primijeni: opće uvećanje Ns za 6,01 %"), or why nothing can.
QString targetPlanText(const TargetPlan& plan, const QString& currency);
// The command and its entry alone ("Primijeni: opće uvećanje Ns za 3,7 %"), or the refusal.
QString targetRouteText(const TargetPlan& plan, const QString& currency);

} // namespace vesk
