/*
 * Turns a budget value in kuna into a lower and an upper figure of norm hours by evaluating two
 * neighbouring power curves from a constant table found by service code. evaluateCurves drives the
 * path on a CalcState: it finds the table, applies the sewer refusal, reads the pair of curves and
 * hands both figures to storeNormHours. The refusal has to come before the curves are read,
 * because it clears the category that picks the pair. A code without a table or a category that
 * fits no pair ends as Done, with no norm hours stored. The lookups and curve functions work on
 * their arguments and the constant table alone, so they can be called without a calculation.
 */
#include "DesignCurves.h"

#include "NormHours.h"

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr CategoryRule kNone = CategoryRule::None;
constexpr CategoryRule kSewer = CategoryRule::SewerLimits;
constexpr CurvePairing kByCategory = CurvePairing::ByCategory;
constexpr CurvePairing kOnePair = CurvePairing::OneForAll;

// clang-format off
constexpr std::array kTables{
    //        code         factor  n  rule   pairing      curve 0                 curve 1                  curve 2                  curve 3                  curve 4                  curve 5
    CurveTable{u"Avisoko", true,  5, kNone,  kByCategory, {{{0.0012, 0.876},     {0.0019, 0.8563},    {0.0029, 0.8371},    {0.005, 0.8145},     {0.0065, 0.8052},    {0.0078, 0.7982}}}},
    CurveTable{u"Aunutar", true,  5, kNone,  kByCategory, {{{0.0197, 0.699},     {0.0246, 0.6982},    {0.0278, 0.6944},    {0.0311, 0.692},     {0.036, 0.6888},     {0.0429, 0.6826}}}},
    CurveTable{u"Akraj",   true,  5, kNone,  kByCategory, {{{0.0009, 0.9283},    {0.0017, 0.8902},    {0.0034, 0.8537},    {0.007, 0.818},      {0.0112, 0.7928},    {0.0143, 0.7807}}}},
    CurveTable{u"Gkons",   true,  5, kNone,  kByCategory, {{{0.001161, 0.8174},  {0.003393, 0.7691},  {0.005192, 0.7558},  {0.008703, 0.734},   {0.01052, 0.7366},   {0.012843437, 0.7352157768}}}},
    CurveTable{u"Ging",    true,  5, kNone,  kByCategory, {{{0.003799, 0.8072},  {0.005853, 0.7904},  {0.008089, 0.7792},  {0.010513, 0.7705},  {0.013222, 0.7628},  {0.015989, 0.7571}}}},
    CurveTable{u"Gvoda",   true,  3, kNone,  kByCategory, {{{0.012202, 0.7088},  {0.012199, 0.7365},  {0.005812, 0.8208},  {0.005615, 0.8405},  {},                  {}}}},
    CurveTable{u"Gtlo",    false, 5, kNone,  kByCategory, {{{0.023028, 0.5149},  {0.060451, 0.487},   {0.114496, 0.4649},  {0.174508, 0.4536},  {0.224243, 0.4503},  {0.301772, 0.4409}}}},
    CurveTable{u"GNzelje", true,  5, kNone,  kByCategory, {{{0.00559, 0.81},     {0.005488, 0.8166},  {0.007725, 0.8011},  {0.011552, 0.7812},  {0.015086, 0.7695},  {0.019186, 0.7587}}}},
    CurveTable{u"GNceste", true,  5, kNone,  kByCategory, {{{0.00559, 0.81},     {0.005488, 0.8166},  {0.007725, 0.8011},  {0.011552, 0.7812},  {0.015086, 0.7695},  {0.019186, 0.7587}}}},
    CurveTable{u"GNmost",  true,  5, kNone,  kByCategory, {{{0.038436, 0.6267},  {0.032072, 0.6535},  {0.029941, 0.6783},  {0.016185, 0.7413},  {0.014986, 0.7559},  {0.013844, 0.7691}}}},
    CurveTable{u"GNtunel", true,  5, kNone,  kByCategory, {{{0.004366, 0.8068},  {0.006682, 0.7904},  {0.009235, 0.779},   {0.011957, 0.7706},  {0.014969, 0.7633},  {0.018226, 0.7571}}}},
    CurveTable{u"GNluke",  true,  4, kNone,  kByCategory, {{{0.017114, 0.6842},  {0.011445, 0.7327},  {0.006854, 0.7897},  {0.00539, 0.8258},   {0.004932, 0.8436},  {}}}},
    CurveTable{u"GNhidro", true,  5, kNone,  kByCategory, {{{0.000633, 0.9331},  {0.001131, 0.9212},  {0.004788, 0.8437},  {0.012355, 0.7942},  {0.018924, 0.7773},  {0.0288, 0.76}}}},
    CurveTable{u"GNkanal", false, 5, kSewer, kByCategory, {{{0.003011, 0.8099},  {0.007415, 0.7716},  {0.009653, 0.7659},  {0.019725, 0.7272},  {0.054204, 0.6772},  {0.064415, 0.6712}}}},
    CurveTable{u"Sinst",   true,  3, kNone,  kByCategory, {{{0.006185, 0.8154},  {0.010978, 0.79},    {0.020155, 0.758},   {0.030243, 0.7391},  {},                  {}}}},
    CurveTable{u"Sing",    true,  5, kNone,  kByCategory, {{{0.003864, 0.8061},  {0.005823, 0.791},   {0.008089, 0.7792},  {0.0105133, 0.7705}, {0.013222, 0.7628},  {0.015989, 0.7571}}}},
    CurveTable{u"Ttopl",   true,  5, kNone,  kByCategory, {{{0.0039, 0.6198},    {0.0046, 0.6218},    {0.0077, 0.5979},    {0.0081, 0.6055},    {0.0114, 0.5932},    {0.0169, 0.5772}}}},
    CurveTable{u"Takust",  true,  3, kNone,  kByCategory, {{{0.002279, 0.6601},  {0.002408, 0.6642},  {0.004561, 0.6289},  {0.004114, 0.6478},  {},                  {}}}},
    // Technical consulting of investors: one lower and one upper curve, no category.
    CurveTable{u"KonzA",   false, 1, kNone,  kOnePair,    {{{0.000079, 0.9517},  {0.000091, 0.9517},  {},                  {},                  {},                  {}}}},
};
// clang-format on

constexpr double kSewerNoHighCategoriesUpTo = 220000.0;
// Both bounds are inclusive: at exactly 220 000 kn category IV is still ruled out, and at exactly
// 1 500 000 kn category V still is.
constexpr double kSewerNoTopCategoryUpTo = 1500000.0;
// The upper end of the refused run, and the last of the five categories in the GNkanal table. A
// higher category is not refused by this rule; curveHours finds no pair for it instead.
constexpr Category kSewerTopCategory = Category::V;

// The lowest category the sewer rules take away at x, none for none.
std::optional<Category> firstSewerCategoryRuledOut(double xKuna) {
    // The smaller bound is tested first, since a value under it also lies under the larger one. So
    // 200 000 gives IV, 500 000 gives V and 2 000 000 gives none.
    if (xKuna <= kSewerNoHighCategoriesUpTo) {
        return Category::IV;
    }
    // The category is wrapped in an optional because the two branches of the conditional need a
    // common type with nullopt.
    return xKuna <= kSewerNoTopCategoryUpTo ? std::optional(kSewerTopCategory) : std::nullopt;
}

Message sewerCategoryRefusal(BoxAnchor anchor) {
    return Message{u" Ne može"_s,
                   u"Za ovu p. v. to je neodgovarajući stupanj složenosti!"_s + kCr +
                       u"Odaberite jedan od slobodnih."_s,
                   MessageIcon::Error,
                   {kOkCaption},
                   anchor,
                   false};
}

// The chosen category and every higher one the rules take away are refused.
bool refuseSewerCategory(CalcState& state, double xKuna, std::vector<Message>& messages) {
    // The state is still untouched here, so a false return leaves the category and the enabled
    // options as they were.
    if (!sewerCategoryRuledOut(xKuna, state.category)) {
        return false;
    }
    // The optional holds a value here: the test above is true only if the same lookup at this x
    // found a category.
    const Category first = *firstSewerCategoryRuledOut(xKuna);
    // The loop starts at the lowest category ruled out, not at the chosen one. With V chosen at
    // 200 000 kn both IV and V are switched off; at 1 000 000 kn only V is. Options are only
    // switched off here, so enabling them again for a larger value is up to the caller.
    for (int k = first.index(); k <= kSewerTopCategory.index(); ++k) {
        state.categoryEnabled[static_cast<size_t>(k)] = false;
    }
    // The category is dropped only after the test at the top has read it. Run again at the same
    // value with none chosen, the rule no longer refuses and evaluateCurves ends as Done without
    // norm hours.
    state.category.reset();
    state.formulaRefused = true;
    // The anchor tells which bound refused: V as the lowest category ruled out means the 1 500 000
    // kn bound, IV the 220 000 kn one.
    messages.push_back(sewerCategoryRefusal(
        first == kSewerTopCategory ? BoxAnchor::InputWidth15Middle : BoxAnchor::InputWidthMiddle));
    return true;
}

} // namespace

std::span<const CurveTable> designCurveTables() {
    return kTables;
}

// The pointer leads into the constant table, so it stays valid and must not be freed. The
// comparison is exact, including case.
const CurveTable* findDesignCurves(QStringView code) {
    for (const CurveTable& table : kTables) {
        if (table.code == code) {
            return &table;
        }
    }
    return nullptr;
}

// False when no category is chosen or x lies above both bounds. At 300 000 kn the lowest category
// ruled out is V, so IV passes and V does not.
bool sewerCategoryRuledOut(double xKuna, std::optional<Category> category) {
    const std::optional<Category> first = firstSewerCategoryRuledOut(xKuna);
    return first && category && *category >= *first && *category <= kSewerTopCategory;
}

std::optional<CurveHours> curveHours(const CurveTable& table, double xKuna,
                                     std::optional<Category> category, double multiplier) {
    // A table with one pair uses pair 1 even without a category. Elsewhere a missing category
    // becomes 0, which the range check below turns away.
    const int pair = table.pairing == CurvePairing::OneForAll ? 1
                     : category                               ? category->number()
                                                              : 0;
    // Tables with fewer categories fill the array up with empty curves, so category V in the
    // three-category table Gvoda must stop here. For a table of five, pair 6 would read past the
    // sixth curve.
    if (pair < 1 || pair > table.categories) {
        return std::nullopt;
    }
    const double factor = table.takesMultiplier ? multiplier : 1.0;
    // Category III reads curves 2 and 3. Curve 2 is also the upper curve of category II, so
    // neighbouring categories share a limit.
    const PowerCurve& lower = table.curves[static_cast<size_t>(pair - 1)];
    const PowerCurve& upper = table.curves[static_cast<size_t>(pair)];
    return CurveHours{lower.at(xKuna, factor), upper.at(xKuna, factor)};
}

std::optional<CurveHours> designCurveHours(QStringView code, double xKuna,
                                           std::optional<Category> category, double multiplier) {
    const CurveTable* table = findDesignCurves(code);
    if (table == nullptr) {
        return std::nullopt;
    }
    return curveHours(*table, xKuna, category, multiplier);
}

Outcome evaluateCurves(CalcState& state, std::vector<Message>& messages) {
    const CurveTable* table = findDesignCurves(state.serviceCode);
    if (table == nullptr) {
        return Outcome::Done;
    }
    // The sewer bounds and the curves are both stated in kuna, so one converted value serves both.
    const double x = state.budgetInKuna();
    // The rule is tested first because refuseSewerCategory changes the state; services with other
    // tables must not lose categories.
    if (table->rule == CategoryRule::SewerLimits && refuseSewerCategory(state, x, messages)) {
        return Outcome::FormulaRefused;
    }
    const std::optional<CurveHours> hours =
        curveHours(*table, x, state.category, state.nsMultiplier);
    if (!hours) {
        return Outcome::Done;
    }
    return storeNormHours(state, hours->lower, hours->upper, messages);
}

} // namespace vesk
