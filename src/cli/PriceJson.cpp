/*
 * Turns a calculation state, or a refusal, into a JSON object. The small helpers map empty
 * optionals and empty texts to null, so a reader can tell "no value" from 0. The tax, total and
 * ratio are rounded with shownValue to the decimals the documents and the window use, while the
 * other figures go out as the state holds them.
 */
#include "PriceJson.h"

#include "PriceOptions.h"
#include "documents/CalculationBody.h"
#include "documents/ServiceKind.h"
#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"
#include "engine/Tax.h"

#include <QJsonArray>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

QJsonValue number(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue number(const ShownNumber& value) {
    return number(value.value);
}

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// A calculation written without phases gives an empty array, not null. Switched-off phases are
// listed too, with "enabled" false.
QJsonArray phasesJson(const CalcState& state) {
    QJsonArray phases;
    if (writesWithoutPhases(state)) {
        return phases;
    }
    // The second bound keeps the index inside the phases array, whatever phaseCount says.
    for (int i = 0; i < state.phaseCount && i < kMaxPhases; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        phases.append(QJsonObject{
            {u"name"_s, phase.name},
            {u"share"_s, phase.sharePercent},
            {u"enabled"_s, phase.enabled},
            {u"amountMin"_s, number(phase.amountMin)},
            {u"amountMax"_s, number(phase.amountMax)},
            {u"ns"_s, number(phase.ns)},
            {u"amountChosen"_s, number(phase.amountChosen)},
        });
    }
    return phases;
}

} // namespace

QString serviceCodeOf(const CalcState& state) {
    return state.serviceCode.isEmpty() ? state.supervisionKind : state.serviceCode;
}

// Starts from the amount as shown, not from state.chosenAmount, so the tax agrees with the figure
// the reader sees. With 1000 shown and a rate of 25, the tax is 250 and grandTotal gives 1250.
double vatAmount(const CalcState& state) {
    return shownValue(taxOn(chosenAmountShown(state), state.vatRate).vat, NumberPattern::Cents);
}

double grandTotal(const CalcState& state) {
    return shownValue(taxOn(chosenAmountShown(state), state.vatRate).gross, NumberPattern::Cents);
}

// The ratio as the window shows it, at its two decimals.
std::optional<double> feeRatioPercent(const CalcState& state) {
    if (!state.feeRatioShown) {
        return std::nullopt;
    }
    return shownValue(state.feeRatioPercent, NumberPattern::Percent2);
}

// Keys do not come and go with the state: what does not apply is null. Norm hours are null for a
// service priced by percentage, and a map scale of 0 means none. "vat" and "grandTotal" are
// numbers even where "chosenAmount" is null, because both are worked out from chosenAmountShown.
QJsonObject priceJson(const CalcState& state) {
    const bool normHours = !isPercentagePriced(state);
    const QString variant = variantName(state.selectedVariant);
    return QJsonObject{
        {u"code"_s, serviceCodeOf(state)},
        {u"title"_s, state.title},
        {u"value"_s, number(state.budgetValue)},
        {u"currency"_s, state.currency.entryLabel()},
        {u"category"_s, textOrNull(categoryNumeral(state.category))},
        {u"scale"_s, state.mapScale != 0 ? QJsonValue(state.mapScale) : QJsonValue()},
        {u"nsMin"_s, normHours ? QJsonValue(state.nsMin) : QJsonValue()},
        {u"nsMax"_s, normHours ? QJsonValue(state.nsMax) : QJsonValue()},
        {u"hourPrice"_s, state.hourPrice},
        {u"phases"_s, phasesJson(state)},
        {u"totalMin"_s, number(state.totalMin)},
        {u"totalMax"_s, number(state.totalMax)},
        {u"variant"_s, textOrNull(variant)},
        {u"chosenNs"_s, number(state.chosenNs)},
        {u"chosenAmount"_s, number(state.chosenAmount)},
        {u"feeRatioPercent"_s, number(feeRatioPercent(state))},
        {u"vatRate"_s, state.vatRate},
        {u"vat"_s, vatAmount(state)},
        {u"grandTotal"_s, grandTotal(state)},
    };
}

QJsonObject refusalJson(const Refusal& refusal) {
    QJsonObject json{
        {u"error"_s, refusal.name},
        {u"title"_s, refusal.title},
        {u"message"_s, refusal.message},
        {u"step"_s, refusal.step},
    };
    // Unlike the empty values of priceJson, a missing reason leaves its key out.
    if (!refusal.reason.isEmpty()) {
        json.insert(u"reason"_s, refusal.reason);
    }
    return json;
}

} // namespace vesk::cli
