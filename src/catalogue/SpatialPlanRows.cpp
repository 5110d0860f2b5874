/*
 * Builds the spatial plan rows of the catalogue from a compile-time table. Each entry passes
 * through rowOf, which starts from the family's default phase names, overwrites those that
 * kRenames lists for the entry's code, and copies the remaining columns. Table order becomes row
 * order, and so menu order.
 */
#include "CatalogueRows.h"
#include "FamilyDefaults.h"

#include <array>

namespace vesk::catalogue_rows {
namespace {

// Whether a plan is priced by map scale, and whether its choice starts with none chosen
// or keeps the scale of the plan before.
enum class ScaleColumn { None, Kept, Fresh };
constexpr ScaleColumn kNoScale = ScaleColumn::None;
constexpr ScaleColumn kScaleKept = ScaleColumn::Kept;
constexpr ScaleColumn kScaleFresh = ScaleColumn::Fresh;

// Bounds are accounting units ("o.j."), never converted by the entry currency.
struct SpatialPlanEntry {
    // Row texts refer to these characters without copying them, so each view must point at a
    // literal that lasts as long as the program.
    std::u16string_view caption;
    std::u16string_view code;
    std::u16string_view title;
    // One percentage per default phase name, in the same order and adding up to 100, as in 30 + 10
    // + 35 + 15 + 10.
    std::array<int, 5> shares;
    std::int64_t lowUnits;
    std::int64_t highUnits;
    ScaleColumn scale;
    std::u16string_view helpTopic;
};

// A phase (1-based) whose name differs from the spatial defaults.
struct PhaseRename {
    std::u16string_view code;
    int phase;
    std::u16string_view name;
};

constexpr std::u16string_view kMenu = u"P&rost. plan";

// clang-format off
constexpr std::array kEntries{
    //               caption          code        title                                                shares (%)              o.j. low  high    scale        help
    SpatialPlanEntry{u"PPPP&O",       u"PPPPO",   u"PROSTORNI PLAN PODRUČJA POSEBNIH OBILJEŽJA",        {30, 10, 35, 15, 10},   5'000, 100'000, kNoScale,    u"1011"},
    SpatialPlanEntry{u"PP&Ž",         u"PPZ",     u"PROSTORNI PLAN ŽUPANIJE I ZAGREBA",                 {30, 10, 35, 15, 10},   5'000, 100'000, kNoScale,    u"1012"},
    SpatialPlanEntry{u"PP&UVG/G/O",   u"PUVGGO",  u"PROSTORNI PLAN UREĐENJA GRADA ILI OPĆINE",          {25, 10, 35, 20, 10},   5'000, 100'000, kNoScale,    u"1013"},
    SpatialPlanEntry{u"&GUP",         u"PGUP",    u"GENERALNI URBANISTIČKI PLAN",                       {20, 10, 45, 15, 10},   5'000, 100'000, kNoScale,    u"1014"},
    SpatialPlanEntry{u"UPU &naselja", u"PPUPUN",  u"URBANISTIČKI PLAN UREĐENJA NASELJA",                {20, 10, 45, 15, 10},     500,  50'000, kScaleFresh, u"1015"},
    SpatialPlanEntry{u"UPU &zona",    u"PPUPUZ",  u"URBANISTIČKI PLAN UREĐENJA ZONA I DIJELA NASELJA",  {10, 30, 40, 10, 10},     500,  50'000, kScaleKept,  u"1015"},
    SpatialPlanEntry{u"&DPU",         u"PDPU",    u"DETALJNI PLAN UREĐENJA",                            {10, 30, 40, 10, 10},     500,  35'000, kNoScale,    u"1016"},
};

// Codes are compared exactly; one that matches no entry changes nothing and raises no error.
constexpr std::array kRenames{
    PhaseRename{u"PDPU", 2, u"2. Plan pr. uređenja"},
    PhaseRename{u"PDPU", 3, u"3. Odredbe za prov. plana"},
};
// clang-format on

ServiceRow rowOf(const SpatialPlanEntry& entry) {
    ServiceRow row;
    row.family = ServiceFamily::SpatialPlan;
    row.menuPath = QStringList{text(kMenu)};
    row.menuCaption = text(entry.caption);
    row.code = text(entry.code);
    row.title = text(entry.title);
    row.phaseNames = defaultPhaseNames(ServiceFamily::SpatialPlan);
    for (const PhaseRename& rename : kRenames) {
        if (rename.code == entry.code) {
            // Phase 2 of "PDPU" lands at index 1 and replaces "2. Ciljevi prost. uređ."; the phase
            // must stay within 1 to 5, the length of the default list.
            row.phaseNames[rename.phase - 1] = text(rename.name);
        }
    }
    row.phaseShares.assign(entry.shares.begin(), entry.shares.end());
    // These fields hold kuna for other families; here 5'000 means 5'000 o.j.
    row.lowKn = entry.lowUnits;
    row.highKn = entry.highUnits;
    row.topCategory = 0;
    // Kept and Fresh both offer the scale choice, but Fresh also clears the earlier one: "PPUPUN"
    // sets both flags, "PPUPUZ" just the first.
    row.scaleChoice = entry.scale != ScaleColumn::None;
    row.scaleStartsUnchosen = entry.scale == ScaleColumn::Fresh;
    row.helpTopic = text(entry.helpTopic);
    return row;
}

} // namespace

std::vector<ServiceRow> spatialPlanRows() {
    return rowsOf(kEntries, rowOf);
}

} // namespace vesk::catalogue_rows
