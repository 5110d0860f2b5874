/*
 * Finds the lower and upper norm hours for supervising works from a constant table with one set of
 * curves for each kind of works. supervisionCurveHours picks two curves by category and evaluates
 * both at the same kuna amount, without touching any state. evaluateSupervisionCurves feeds it
 * from the calculation state and hands the pair to storeNormHours. Neighbouring categories share a
 * curve, the upper one of the first being the lower one of the next, unless an exception is
 * listed.
 */
#include "SupervisionCurves.h"

#include "NormHours.h"
#include "PowerCurve.h"

#include <QStringView>
#include <array>

namespace vesk {
namespace {

// The array has six slots for every kind, and those past curve n are empty fillers. "Gvoda" has n
// = 3, so curves 0 to 3 are real and slots 4 and 5 must not be read; `categories` is what keeps
// lookups away from them.
struct SupervisionCurveTable {
    QStringView kind;
    int categories; // n; the table has n + 1 curves
    std::array<PowerCurve, 6> curves;
};

// clang-format off
constexpr std::array kTables{
    //                   kind         n   curve 0                  curve 1                  curve 2                  curve 3                  curve 4                  curve 5
    SupervisionCurveTable{u"zgrade",  5, {{{0.000576, 0.876},   {0.000896, 0.8563},  {0.001415, 0.8371},  {0.00242, 0.8145},   {0.003119, 0.8052},  {0.003748, 0.798}}}},
    SupervisionCurveTable{u"unutar",  5, {{{0.009254, 0.699},   {0.011567, 0.6982},  {0.013043, 0.6944},  {0.014639, 0.692},   {0.01692, 0.6888},   {0.020166, 0.6826}}}},
    SupervisionCurveTable{u"kraj",    5, {{{0.000372, 0.9283},  {0.000741, 0.8902},  {0.00148, 0.8537},   {0.003022, 0.818},   {0.004803, 0.7928},  {0.00616758, 0.7807}}}},
    SupervisionCurveTable{u"Ging",    5, {{{0.002203, 0.8072},  {0.003395, 0.7904},  {0.004691, 0.7792},  {0.006098, 0.7705},  {0.007669, 0.7628},  {0.009274, 0.7571}}}},
    SupervisionCurveTable{u"Gvoda",   3, {{{0.006589, 0.7088},  {0.006587, 0.7365},  {0.003139, 0.8208},  {0.003032, 0.8405},  {},                  {}}}},
    SupervisionCurveTable{u"GNzelje", 5, {{{0.003019, 0.81},    {0.002964, 0.8166},  {0.004172, 0.8011},  {0.006238, 0.7812},  {0.008146, 0.7695},  {0.01036, 0.7587}}}},
    SupervisionCurveTable{u"GNceste", 5, {{{0.003242, 0.81},    {0.003183, 0.8166},  {0.004481, 0.8011},  {0.0067, 0.7812},    {0.00875, 0.7695},   {0.011128, 0.7587}}}},
    SupervisionCurveTable{u"GNmost",  5, {{{0.00559, 0.6267},   {0.018602, 0.6535},  {0.017366, 0.6783},  {0.009387, 0.7413},  {0.008692, 0.7559},  {0.008029, 0.7691}}}},
    SupervisionCurveTable{u"GNtunel", 5, {{{0.002532, 0.8068},  {0.003875, 0.7904},  {0.005356, 0.779},   {0.006935, 0.7706},  {0.008682, 0.7633},  {0.010571, 0.7571}}}},
    SupervisionCurveTable{u"GNluke",  4, {{{0.009926, 0.6842},  {0.006638, 0.7327},  {0.003975, 0.7897},  {0.003126, 0.8258},  {0.002861, 0.8436},  {}}}},
    SupervisionCurveTable{u"GNhidro", 5, {{{0.000367, 0.9331},  {0.000328, 0.9212},  {0.001388, 0.8437},  {0.003583, 0.7942},  {0.005488, 0.7773},  {0.008352, 0.76}}}},
    SupervisionCurveTable{u"GNkanal", 5, {{{0.001235, 0.8099},  {0.00304, 0.7716},   {0.003958, 0.7659},  {0.008087, 0.7272},  {0.022224, 0.6772},  {0.02641, 0.6712}}}},
    SupervisionCurveTable{u"Sinst",   3, {{{0.00334, 0.8154},   {0.005928, 0.79},    {0.010883, 0.758},   {0.016331, 0.7391},  {},                  {}}}},
    SupervisionCurveTable{u"Sing",    5, {{{0.002087, 0.8061},  {0.003144, 0.791},   {0.004368, 0.7792},  {0.005677, 0.7705},  {0.00714, 0.7628},   {0.008634, 0.7571}}}},
};
// clang-format on

// Where a category's lower curve is not the upper curve of the category below.
struct LowerCurveException {
    QStringView kind;
    Category category;
    PowerCurve lower;
};

// For "kraj", category IV ends at curve 4 (0.004803, 0.7928), while category V starts from
// 0.004803 with 0.7853, so the two ranges do not meet in one curve.
constexpr std::array kLowerCurveExceptions{
    LowerCurveException{u"kraj", Category::V, {0.004803, 0.7853}},
};

// The kind must match exactly, including case; an unknown or empty kind gives null.
const SupervisionCurveTable* findTable(QStringView kind) {
    for (const SupervisionCurveTable& table : kTables) {
        if (table.kind == kind) {
            return &table;
        }
    }
    return nullptr;
}

// An exception wins over the table. The result refers into constant data, so it stays valid after
// the call.
const PowerCurve& lowerCurve(const SupervisionCurveTable& table, Category category) {
    for (const LowerCurveException& exception : kLowerCurveExceptions) {
        if (exception.kind == table.kind && exception.category == category) {
            return exception.lower;
        }
    }
    return table.curves[static_cast<size_t>(category.index())];
}

} // namespace

// Example: category III of "zgrade" takes curve 2 (0.001415, 0.8371) as its lower and curve 3
// (0.00242, 0.8145) as its upper curve.
std::optional<CurveHours> supervisionCurveHours(QStringView kind, double xKuna,
                                                std::optional<Category> category) {
    const SupervisionCurveTable* table = findTable(kind);
    // The order matters, as the last test reads both the table and the category. That test also
    // keeps category V of "GNluke", which has four categories, from reading the empty sixth slot.
    if (table == nullptr || !category || category->number() > table->categories) {
        return std::nullopt;
    }
    const PowerCurve& upper = table->curves[static_cast<size_t>(category->number())];
    return CurveHours{lowerCurve(*table, *category).at(xKuna), upper.at(xKuna)};
}

Outcome evaluateSupervisionCurves(CalcState& state, std::vector<Message>& messages) {
    // The amount is taken in kuna whatever the entry currency, because the curves are defined for
    // kuna.
    const std::optional<CurveHours> hours =
        supervisionCurveHours(state.supervisionKind, state.budgetInKuna(), state.category);
    if (!hours) {
        // Leaving before storeNormHours keeps the earlier norm hours in the state.
        return Outcome::Nothing;
    }
    return storeNormHours(state, hours->lower, hours->upper, messages);
}

} // namespace vesk
