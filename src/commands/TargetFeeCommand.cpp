#include "TargetFeeCommand.h"

namespace vesk {

void applyTargetPlan(Commands& commands, const TargetPlan& plan) {
    if (plan.route == TargetRoute::None) {
        return;
    }
    // Its box is answered here, before any front end sees it: the plan is what was done.
    const RecordedEntry recorded(commands.session().recorder(), RecordedAction::TargetFee,
                                 {static_cast<int>(plan.route), plan.answer});
    commands.session().boxes().answerNextAsk(plan.answer);
    switch (plan.route) {
    case TargetRoute::GeneralDecrease:
        commands.adjustments().generalDecrease();
        break;
    case TargetRoute::GeneralIncrease:
        commands.adjustments().generalIncrease();
        break;
    case TargetRoute::OneOffHourPrice:
        commands.prices().setOneOffHourPrice();
        break;
    case TargetRoute::None:
        break;
    }
}

} // namespace vesk
