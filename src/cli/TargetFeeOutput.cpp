/*
 * Sets a wished-for fee against a priced calculation and reports it as text or JSON. Both forms go
 * the same way: targetFeeInput gathers the figures from the state, analyseTargetFee compares them,
 * and planFor looks for the change that would reach the fee. The plan's route then decides whether
 * an option of "price" or a refusal is shown.
 */
#include "TargetFeeOutput.h"

#include "curves/CurvePrice.h"
#include "curves/TargetFee.h"
#include "curves/TargetFeeText.h"
#include "curves/TargetReach.h"

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The general change where it reaches the target, else the one-off price; where neither
// does, both reasons.
TargetPlan planFor(const CalcState& state, const TargetFeeInput& input) {
    // Callers go by the route that comes back, not by the one asked for here; optionOf has a name
    // for a decrease as well.
    TargetPlan plan = reachTargetFee(state, input.fee, TargetRoute::GeneralIncrease);
    // The second attempt is made only for a fee that is not a percentage and with a positive
    // chosenNs.
    if (plan.route == TargetRoute::None && !input.percentageFee && input.chosenNs > 0.0) {
        TargetPlan byPrice = reachTargetFee(state, input.fee, TargetRoute::OneOffHourPrice);
        if (byPrice.route != TargetRoute::None) {
            return byPrice;
        }
        // The plan keeps its route None, so callers still see a refusal, now with both reasons
        // separated by a space.
        plan.refusal += u' ' + byPrice.refusal;
    }
    return plan;
}

// The option of "price" that does what the plan's command does.
QString optionOf(TargetRoute route) {
    switch (route) {
    case TargetRoute::GeneralDecrease:
        return u"decrease"_s;
    case TargetRoute::GeneralIncrease:
        return u"increase"_s;
    case TargetRoute::OneOffHourPrice:
        return u"hour-price"_s;
    case TargetRoute::None:
        break;
    }
    // Empty for None; both callers check for that route before they use the name.
    return {};
}

// A value that is not there leaves its key out instead of writing null, so readers must test for
// the key.
void insertIf(QJsonObject& object, const QString& key, const std::optional<double>& value) {
    if (value) {
        object.insert(key, *value);
    }
}

} // namespace

QString targetFeeText(const CalcState& state, double fee) {
    const TargetFeeInput input = targetFeeInput(state, fee);
    const TargetFeeAnalysis analysis = analyseTargetFee(input);
    QStringList lines = targetFeeLines(input, analysis, amountCurrency(state));
    if (const QString warning = targetFeeWarning(analysis); !warning.isEmpty()) {
        lines << warning;
    }
    const TargetPlan plan = planFor(state, input);
    QString applied = targetPlanText(plan, amountCurrency(state));
    if (plan.route != TargetRoute::None) {
        // Adds the option as it would be typed: an increase with the answer "10" ends in "
        // (--increase 10)".
        applied += u" (--"_s + optionOf(plan.route) + u' ' + plan.answer + u')';
    }
    lines << applied;
    // The leading newline makes the blank line that parts this block from the output before it.
    return u"\n"_s + lines.join(u'\n') + u'\n';
}

QJsonObject targetFeeJson(const CalcState& state, double fee) {
    const TargetFeeInput input = targetFeeInput(state, fee);
    const TargetFeeAnalysis analysis = analyseTargetFee(input);
    QJsonObject object{{u"fee"_s, fee},
                       {u"currency"_s, amountCurrency(state)},
                       {u"lowest"_s, analysis.lowest},
                       {u"highest"_s, analysis.highest},
                       {u"belowLowest"_s, analysis.belowLowest},
                       {u"aboveHighest"_s, analysis.aboveHighest}};
    insertIf(object, u"normHours"_s, analysis.normHours);
    insertIf(object, u"hourPriceAtChosenNs"_s, analysis.hourPriceAtChosen);
    insertIf(object, u"percentOfLowest"_s, analysis.percentOfLowest);
    insertIf(object, u"percentOfHighest"_s, analysis.percentOfHighest);
    insertIf(object, u"position"_s, analysis.position);
    if (const QString warning = targetFeeWarning(analysis); !warning.isEmpty()) {
        object.insert(u"warning"_s, warning);
    }
    const TargetPlan plan = planFor(state, input);
    // "apply" is present either way: with "refusal" alone, or with "option" and "value". The
    // option has no leading dashes here, unlike in the text.
    if (plan.route == TargetRoute::None) {
        object.insert(u"apply"_s, QJsonObject{{u"refusal"_s, plan.refusal}});
    } else {
        QJsonObject apply{{u"option"_s, optionOf(plan.route)}, {u"value"_s, plan.answer}};
        insertIf(apply, u"chosenAmount"_s, plan.amount);
        object.insert(u"apply"_s, apply);
    }
    return object;
}

} // namespace vesk::cli
