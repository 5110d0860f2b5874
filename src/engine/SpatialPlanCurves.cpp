/*
 * Turns a number of accounting units into lower and upper norm hours for a spatial plan, using a
 * constant table of curve pairs keyed by service code and map scale. evaluateUnitCurves first lets
 * refuseScale rule out the chosen scale, then looks up the row, and only then stores the hours.
 * The state passed in carries both the input and the result. A refusal ends the path early, and
 * the title is replaced last, after the hours were stored successfully.
 */
#include "SpatialPlanCurves.h"

#include "NormHours.h"
#include "PowerCurve.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// A code either has a single row with scale 0 or one row for each scale it can be drawn in;
// findRow relies on the two not being mixed.
struct UnitCurveRow {
    QStringView code;
    int mapScale; // 0: the plan has no scale
    PowerCurve lower;
    PowerCurve upper;
    QStringView scaleTitle; // replaces the service title once the scale is computed
};

// clang-format off
constexpr std::array kRows{
    //          code        scale  nsMin               nsMax                  title
    UnitCurveRow{u"PPPPO",  0,    {0.5075, 0.9486},   {0.61083, 0.9483},   {}},
    UnitCurveRow{u"PGUP",   0,    {0.5075, 0.9486},   {0.61083, 0.9483},   {}},
    UnitCurveRow{u"PPZ",    0,    {0.4331, 0.923},    {0.5208, 0.9228},    {}},
    UnitCurveRow{u"PUVGGO", 0,    {0.4331, 0.923},    {0.5208, 0.9228},    {}},
    UnitCurveRow{u"PPUPUN", 1000, {0.5358, 0.9675},   {0.6425, 0.9677},    u"URBANISTIČKI PLAN NASELJA M 1 : 1000"},
    UnitCurveRow{u"PPUPUN", 2000, {0.45543, 0.9675},  {0.546125, 0.9677},  u"URBANISTIČKI PLAN NASELJA M 1 : 2000"},
    UnitCurveRow{u"PPUPUN", 5000, {0.3553, 0.9486},   {0.4276, 0.9483},    u"URBANISTIČKI PLAN NASELJA M 1 : 5000"},
    UnitCurveRow{u"PPUPUZ", 1000, {0.5358, 0.9675},   {0.6425, 0.9677},    u"UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 1000"},
    UnitCurveRow{u"PPUPUZ", 2000, {0.45543, 0.9675},  {0.546125, 0.9677},  u"UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 2000"},
    UnitCurveRow{u"PPUPUZ", 5000, {0.3553, 0.9486},   {0.4276, 0.9483},    u"UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 5000"},
    UnitCurveRow{u"PDPU",   0,    {0.8383, 0.9615},   {1.0208, 0.9597},    {}},
};
// clang-format on

// The regulation's scale rules of the urban plans, in accounting units.
constexpr double kNoScale5000From = 35000.0;
// The limits are strict below and inclusive above: 4999 units leave only 1:1000, 5000 units still
// allow every scale, and 35000 units rule out 1:5000.
constexpr double kOnlyScale1000Below = 5000.0;
constexpr int kReminderScale = 2000;

Message scaleRefusal() {
    return Message{u" Ne može"_s,
                   u"Za ovaj broj o. j. to je neodgovarajući stupanj složenosti!"_s + kCr +
                       u"Odaberite jedan od slobodnih."_s,
                   MessageIcon::Error,
                   {kOkCaption},
                   BoxAnchor::InputWidthMiddle,
                   false};
}

// A question whose answer is not used: the 1:2000 curves assume reduced units.
Message reducedUnitsReminder() {
    return Message{u" Umanjeni broj obračunskih jedinica"_s,
                   u"Jeste li umanjili broj obračunskih jedinica za 15 % ?"_s + kCrLf +
                       u"Pregledajte pravilnik čl. 37 t. 2!"_s,
                   MessageIcon::Question,
                   {kOkCaption},
                   BoxAnchor::InputWidthMiddle,
                   false};
}

// Limits the scale rules to plans that have scales, so a map scale left in the state cannot get a
// plan such as "PGUP" refused.
bool hasScales(QStringView code) {
    return std::any_of(kRows.begin(), kRows.end(), [&](const UnitCurveRow& row) {
        return row.code == code && row.mapScale != 0;
    });
}

// A row with scale 0 matches whatever scale the state holds. For "PPUPUN" or "PPUPUZ" with no
// scale chosen (0) no row matches, and the caller gets null.
const UnitCurveRow* findRow(QStringView code, int mapScale) {
    for (const UnitCurveRow& row : kRows) {
        if (row.code == code && (row.mapScale == 0 || row.mapScale == mapScale)) {
            return &row;
        }
    }
    return nullptr;
}

// Disables every listed scale but unchooses only the one in use, so a refusal of 1:2000 takes
// 1:5000 away with it.
void refuseScales(CalcState& state, std::initializer_list<int> scales) {
    for (const int scale : scales) {
        state.scaleEnabled.at(static_cast<size_t>(mapScaleIndex(scale).value_or(0))) = false;
        if (state.mapScale == scale) {
            state.mapScale = 0;
        }
    }
    state.formulaRefused = true;
}

// Only the chosen scale is judged: 40000 units with 1:2000 chosen pass and disable nothing. With
// 3000 units and 1:5000 chosen, both 1:2000 and 1:5000 are disabled and the choice falls back to
// 0.
bool refuseScale(CalcState& state, double units, std::vector<Message>& messages) {
    const int scale = state.mapScale;
    if (units >= kNoScale5000From && scale == 5000) {
        refuseScales(state, {5000});
    } else if (units < kOnlyScale1000Below && (scale == 2000 || scale == 5000)) {
        refuseScales(state, {2000, 5000});
    } else {
        return false;
    }
    messages.push_back(scaleRefusal());
    return true;
}

} // namespace

Outcome evaluateUnitCurves(CalcState& state, std::vector<Message>& messages) {
    const double units = state.budget();
    // This has to come before the lookup: a refused scale must not reach storeNormHours, and the
    // refusal itself resets mapScale.
    if (hasScales(state.serviceCode) && refuseScale(state, units, messages)) {
        return Outcome::FormulaRefused;
    }
    const UnitCurveRow* row = findRow(state.serviceCode, state.mapScale);
    if (row == nullptr) {
        return Outcome::Nothing;
    }
    // Appended before the hours are stored, so the reminder precedes anything storeNormHours adds
    // and is there whatever the outcome.
    if (row->mapScale == kReminderScale) {
        messages.push_back(reducedUnitsReminder());
    }
    const Outcome outcome =
        storeNormHours(state, row->lower.at(units), row->upper.at(units), messages);
    // Rows without a scale title leave the service's own title in place.
    if (outcome == Outcome::Done && !row->scaleTitle.isEmpty()) {
        state.title = row->scaleTitle.toString();
    }
    return outcome;
}

} // namespace vesk
