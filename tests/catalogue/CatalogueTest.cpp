/*
 * Checks the catalogue of services from three sides: rules that hold for every row, exact numbers
 * for chosen rows, and the lookups that lead to a row. The rule tests walk catalogueRows(), while
 * the parameterised suites name a row by its plain menu path and fetch it through rowAt(), so they
 * also depend on findMenuEntryPlain(). Comparisons between related rows blank the fields that may
 * differ and then compare the rest with sameContent(). The bounds suite carries the table's kuna
 * amounts on into the currency of entry. The tests share no changing state and can run in any
 * order.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/ConvertBounds.h"
#include "catalogue/FamilyDefaults.h"
#include "engine/BoundConversion.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace vesk {
namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

QStringList u8List(const std::vector<const char*>& texts) {
    QStringList list;
    for (const char* text : texts) {
        list.append(u8(text));
    }
    return list;
}

// Finds a row by its menu path without access keys. A wrong path is recorded as a failure, but the
// caller still gets a row to read, so the test goes on without a null check.
const ServiceRow& rowAt(const char* plainPath) {
    const ServiceRow* row = findMenuEntryPlain(u8(plainPath));
    if (row == nullptr) {
        ADD_FAILURE() << "no row at " << plainPath;
        // Static because the function returns a reference; a local row would be gone by the time
        // the caller reads it.
        static const ServiceRow kNone;
        return kNone;
    }
    return *row;
}

// "3_Prost__plan_DPU": the case's place and its menu path as a test name.
template <typename Info> std::string caseName(const Info& info) {
    // The index comes first because a path may occur more than once in a suite, as
    // "Arhitekti/Projekti zgrada" does in the bounds cases, and test names must differ.
    std::string name = std::to_string(info.index) + "_" + info.param.path;
    for (char& ch : name) {
        // The cast is needed because isalnum() is undefined for negative values, which the bytes
        // of a UTF-8 letter can be. Such a letter gives one underscore per byte, so "ž" becomes
        // two.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

std::string describe(const ServiceRow& row) {
    return (row.menuPath.join(u'/') + u'/' + row.menuCaption + QStringLiteral(" (") + row.code +
            u')')
        .toStdString();
}

// The codes the engine compares, exactly as it spells them.
const std::set<QString>& knownCodes() {
    // Built once, at the first call. A row with a new code fails the invariants test until the
    // code is added here.
    static const std::set<QString> kCodes = [] {
        std::set<QString> all;
        for (const char* code :
             {"Avisoko", "Aunutar", "Akraj",   "Gkons",  "Ging",    "Gvoda",   "Gtlo",  "GNzelje",
              "GNceste", "GNmost",  "GNtunel", "GNluke", "GNhidro", "GNkanal", "Sinst", "Sing",
              "Einst",   "Ttopl",   "Takust",  "PPPPO",  "PPZ",     "PUVGGO",  "PGUP",  "PPUPUN",
              "PPUPUZ",  "PDPU",    "zgrade",  "unutar", "kraj",    "NEinst",  "KonzA", "KonzE"}) {
            all.insert(u8(code));
        }
        return all;
    }();
    return kCodes;
}

// Rows of these two families split their fee into phases; rows of the others must list no phases
// at all.
bool isPhased(ServiceFamily family) {
    return family == ServiceFamily::Design || family == ServiceFamily::SpatialPlan;
}

TEST(CatalogueTest, EveryRowKeepsTheRegulationsInvariants) {
    // Without this an empty catalogue would pass, since the loop below would check nothing.
    ASSERT_FALSE(catalogueRows().empty());
    for (const ServiceRow& row : catalogueRows()) {
        // Adds the row's path, caption and code to each failure in this pass, as the checks
        // themselves don't say which row broke them.
        SCOPED_TRACE(describe(row));
        EXPECT_FALSE(row.menuPath.isEmpty());
        EXPECT_FALSE(row.menuCaption.isEmpty());
        EXPECT_FALSE(row.title.isEmpty());
        EXPECT_FALSE(row.code.isEmpty());
        EXPECT_TRUE(knownCodes().contains(row.code));

        // Names and shares are parallel lists: the share at a position belongs to the phase name
        // at the same position.
        EXPECT_EQ(row.phaseShares.size(), static_cast<size_t>(row.phaseCount()));
        if (isPhased(row.family)) {
            // Shares are whole percentages of the full service. Single shares may be 0 as long as
            // the sum holds: "Unutarnje uređenje" has 2 + 4 + 9 + 0 + 45 + 2 + 35 + 3 = 100.
            EXPECT_EQ(std::accumulate(row.phaseShares.begin(), row.phaseShares.end(), 0), 100);
            EXPECT_TRUE(std::set<int>({3, 4, 5, 8}).contains(row.phaseCount()));
            EXPECT_TRUE(std::all_of(row.phaseShares.begin(), row.phaseShares.end(),
                                    [](int share) { return share >= 0; }));
            EXPECT_FALSE(row.phaseNames.contains(QString()));
        } else {
            EXPECT_EQ(row.phaseCount(), 0);
        }

        EXPECT_LT(0, row.lowKn);
        EXPECT_LT(row.lowKn, row.highKn);
        // A limit of 0 means that the limit is not used, so it is skipped. The others must not
        // fall and must stay within the row's range: for 150'000 to 150'000'000 with {22'000'000,
        // 37'000'000, 0}, `previous` goes from 150'000 to 22'000'000 to 37'000'000 and the last
        // entry is passed over.
        std::int64_t previous = row.lowKn;
        for (const std::int64_t limit : row.limitKn) {
            if (limit != 0) {
                EXPECT_LE(previous, limit);
                EXPECT_LE(limit, row.highKn);
                previous = limit;
            }
        }

        // 0 stands for a row without a top category. Spatial plans and consulting must have 0, and
        // the supervision row "NEinst" has it too.
        EXPECT_TRUE(std::set<int>({0, 3, 4, 5, 6}).contains(row.topCategory));
        if (row.family == ServiceFamily::SpatialPlan || row.family == ServiceFamily::Consulting) {
            EXPECT_EQ(row.topCategory, 0);
            EXPECT_EQ(row.limitKn, (std::array<std::int64_t, 3>{0, 0, 0}));
        }
        EXPECT_TRUE(!row.scaleChoice || row.family == ServiceFamily::SpatialPlan);
        // Checked in both directions: a supervision row must have an index of 0 or more, and a row
        // of another family must have a negative one.
        EXPECT_EQ(row.supervisionIndex >= 0, row.family == ServiceFamily::Supervision);

        // toInt() sets the flag to false and returns 0 for text that is not a number, so the flag
        // has to be read after the conversion.
        bool numeric = false;
        EXPECT_GT(row.helpTopic.toInt(&numeric), 0);
        EXPECT_TRUE(numeric);
    }
}

// Compares the numeric values of ServiceFamily, so the order of the enumerators is part of the
// rule: the value may stay or rise from row to row but never fall, which keeps each family in one
// unbroken block. Starting with Design, the first enumerator expected, costs nothing for the first
// row.
TEST(CatalogueTest, HoldsEachFamilyInTurn) {
    std::map<ServiceFamily, int> counts;
    ServiceFamily previous = ServiceFamily::Design;
    for (const ServiceRow& row : catalogueRows()) {
        EXPECT_LE(static_cast<int>(previous), static_cast<int>(row.family)) << describe(row);
        previous = row.family;
        ++counts[row.family];
    }
    // The four counts add up to 51 rows; adding or removing a row means changing the count of its
    // family.
    EXPECT_EQ(counts[ServiceFamily::Design], 25);
    EXPECT_EQ(counts[ServiceFamily::SpatialPlan], 7);
    EXPECT_EQ(counts[ServiceFamily::Supervision], 15);
    EXPECT_EQ(counts[ServiceFamily::Consulting], 4);
}

// Captions are gathered under their joined menu path in catalogue order, and list comparison minds
// that order. Moving a row within its menu therefore fails here, as does changing an access key. A
// misspelt path yields an empty list and fails as well.
TEST(CatalogueTest, IteratingListsEachMenuInItsOrder) {
    std::map<QString, QStringList> menus;
    for (const ServiceRow& row : catalogueRows()) {
        menus[row.menuPath.join(u'/')].append(row.menuCaption);
    }
    EXPECT_EQ(menus[u8("&Arhitekti")],
              u8List({"Projekti &zgrada", "&Unutarnje uređenje", "Projekti &krajobraza",
                      "&Vodovod i kan. u zgradama"}));
    EXPECT_EQ(menus[u8("&Građ. inž.")],
              u8List({"&Vodovod i kan. u zgradama", "&Konstrukcije zgrada",
                      "&Inženjerske građevine", "&Geotehnički elaborat"}));
    EXPECT_EQ(menus[u8("&Građ. inž./&Niskogradnja")],
              u8List({"&Željeznica", "&Ceste", "&Mostovi", "&Podzemne građevine",
                      "Pomorske i &riječne gradnje", "&Hidrotehničke građevine",
                      "Vanjski vodovod i &kanali"}));
    EXPECT_EQ(menus[u8("&El. inž.")],
              u8List({"Projekti elektroenergetike", "E. instalacije u građevinama",
                      "Industrijska postrojenja", "E. projekti u prometu",
                      "Komunikacijska infrastruktura", "Automatika i informatika"}));
    EXPECT_EQ(menus[u8("P&rost. plan")], u8List({"PPPP&O", "PP&Ž", "PP&UVG/G/O", "&GUP",
                                                 "UPU &naselja", "UPU &zona", "&DPU"}));
    EXPECT_EQ(menus[u8("&Nadzor i savjet/&Savjetovanje")],
              u8List({"&Arhitekti", "&Građevinski inženjeri", "&Strojarski inženjeri",
                      "&Elektroinženjeri"}));
    // Only the number is checked here; SupervisionOptionsMapToTheirRows checks how the fifteen
    // rows are indexed.
    EXPECT_EQ(menus[u8("&Nadzor i savjet/&Nadzor")].size(), 15);
}

// Expected values for one row. The path is written without access keys, the amounts are in kuna,
// and 0 in limitKn marks an unused limit.
struct SpotCase {
    const char* path;
    const char* code;
    const char* title;
    std::int64_t lowKn;
    std::int64_t highKn;
    std::array<std::int64_t, 3> limitKn;
    int topCategory;
    int phaseCount;
    bool scaleChoice;
    const char* helpTopic;
};

class CatalogueSpotTest : public testing::TestWithParam<SpotCase> {};

// Uses only EXPECT checks, so one run reports every field that differs in a row and not just the
// first.
TEST_P(CatalogueSpotTest, RowHoldsTheTablesNumbers) {
    const SpotCase& c = GetParam();
    const ServiceRow& row = rowAt(c.path);
    EXPECT_EQ(row.code, u8(c.code));
    EXPECT_EQ(row.title, u8(c.title));
    EXPECT_EQ(row.lowKn, c.lowKn);
    EXPECT_EQ(row.highKn, c.highKn);
    EXPECT_EQ(row.limitKn, c.limitKn);
    EXPECT_EQ(row.topCategory, c.topCategory);
    EXPECT_EQ(row.phaseCount(), c.phaseCount);
    EXPECT_EQ(row.scaleChoice, c.scaleChoice);
    EXPECT_EQ(row.helpTopic, u8(c.helpTopic));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CatalogueSpotTest, testing::Values(
    SpotCase{"Arhitekti/Projekti zgrada", "Avisoko", "ARHITEKTONSKI PROJEKT ZGRADE", 150'000, 150'000'000, {22'000'000, 37'000'000, 0}, 5, 8, false, "1021"},
    SpotCase{"Građ. inž./Niskogradnja/Podzemne građevine", "GNtunel", "GRAĐEVNI PROJEKTI PODZEMNIH GRAĐEVINA", 370'000, 370'000'000, {22'000'000, 37'000'000, 150'000'000}, 5, 8, false, "1037"},
    SpotCase{"Građ. inž./Niskogradnja/Vanjski vodovod i kanali", "GNkanal", "GRAĐEV. PROJEKTI VANJSKOG VODOVODA I KANALIZACIJE", 110'000, 150'000'000, {37'000'000, 0, 0}, 5, 8, false, "1339"},
    SpotCase{"Građ. inž./Niskogradnja/Željeznica", "GNzelje", "GRAĐEV. PROJEKTI ŽELJEZNIČKIH PROMETNIH GRAĐEVINA", 220'000, 370'000'000, {0, 0, 0}, 5, 8, false, "1034"},
    SpotCase{"Građ. inž./Niskogradnja/Pomorske i riječne gradnje", "GNluke", "GRAĐEVINSKI PROJEKTI POMORSKIH I RIJEČNIH GRADNJI", 37'000, 370'000'000, {0, 0, 0}, 4, 8, false, "1038"},
    SpotCase{"Građ. inž./Geotehnički elaborat", "Gtlo", "IZRADA GEOTEHNIČKOG ELABORATA", 220'000, 220'000'000, {0, 0, 0}, 5, 3, false, "1033"},
    SpotCase{"Građ. inž./Vodovod i kan. u zgradama", "Gvoda", "PROJEKT VODOVODA I KANALIZACIJE U ZGRADAMA", 22'000, 11'000'000, {0, 0, 0}, 3, 8, false, "1060"},
    SpotCase{"Str. inž/Strojarski projekti", "Sinst", "PROJEKT STROJARSKIH SUSTAVA U ZGRADARSTVU", 37'000, 111'000'000, {0, 0, 0}, 3, 8, false, "1041"},
    SpotCase{"El. inž./Automatika i informatika", "Einst", "AUTOMATIKA I INFORMATIKA", 37'000, 370'000'000, {0, 0, 0}, 6, 5, false, "1050"},
    SpotCase{"Elaborati/Toplinska svojstva", "Ttopl", "ELABORAT TOPLINSKIH SVOJSTAVA ZGRADE", 150'000, 150'000'000, {22'000'000, 37'000'000, 0}, 5, 4, false, "1061"},
    SpotCase{"Elaborati/Akustična svojstva", "Takust", "ELABORAT AKUSTIČNIH SVOJSTAVA ZGRADE", 150'000, 150'000'000, {0, 0, 0}, 3, 4, false, "1062"},
    SpotCase{"Prost. plan/UPU naselja", "PPUPUN", "URBANISTIČKI PLAN UREĐENJA NASELJA", 500, 50'000, {0, 0, 0}, 0, 5, true, "1015"},
    SpotCase{"Prost. plan/DPU", "PDPU", "DETALJNI PLAN UREĐENJA", 500, 35'000, {0, 0, 0}, 0, 5, false, "1016"},
    SpotCase{"Prost. plan/PPŽ", "PPZ", "PROSTORNI PLAN ŽUPANIJE I ZAGREBA", 5'000, 100'000, {0, 0, 0}, 0, 5, false, "1012"},
    SpotCase{"Nadzor i savjet/Nadzor/željezničkih prom. građevina", "GNzelje", "NADZOR ŽELJEZNIČKIH PROMETNIH GRAĐEVINA", 110'000, 370'000'000, {0, 0, 0}, 5, 0, false, "1339"},
    SpotCase{"Nadzor i savjet/Nadzor/podzemnih građevina", "GNtunel", "NADZOR TUNELA", 370'000, 370'000'000, {22'000'000, 37'000'000, 150'000'000}, 5, 0, false, "1339"},
    SpotCase{"Nadzor i savjet/Nadzor/strojarskih sustava u zgradi", "Sinst", "NADZOR STROJARSKIH SUSTAVA U ZGRADARSTVU", 37'000, 111'000'000, {0, 0, 0}, 3, 0, false, "1043"},
    SpotCase{"Nadzor i savjet/Nadzor/elektro. inž. radova", "NEinst", "NADZOR ELEKTRO INŽENJERSKIH RADOVA", 40'700, 370'000'000, {0, 0, 0}, 0, 0, false, "1051"},
    SpotCase{"Nadzor i savjet/Savjetovanje/Građevinski inženjeri", "KonzA", "TEHNIČKO SAVJETOVANJE INVESTITORA - građ. inženjeri", 150'000, 370'000'000, {0, 0, 0}, 0, 0, false, "1025"},
    SpotCase{"Nadzor i savjet/Savjetovanje/Elektroinženjeri", "KonzE", "TEHNIČKO SAVJETOVANJE INVESTITORA - el. inženjeri", 40'700, 370'000'000, {0, 0, 0}, 0, 0, false, "1051"}),
    [](const auto& info) { return caseName(info); });
// clang-format on

struct PhaseCase {
    // `names` and `shares` are given in phase order and must have the same length as the row's
    // lists.
    const char* path;
    std::vector<const char*> names;
    std::vector<int> shares;
};

class CataloguePhaseTest : public testing::TestWithParam<PhaseCase> {};

// Both lists are compared in order, so two phases that swap places fail even though the shares
// still add up to 100.
TEST_P(CataloguePhaseTest, RowHasItsPhaseNamesAndShares) {
    const PhaseCase& c = GetParam();
    const ServiceRow& row = rowAt(c.path);
    EXPECT_EQ(row.phaseNames, u8List(c.names));
    EXPECT_EQ(row.phaseShares, c.shares);
}

// Written out here instead of being taken from defaultPhaseNames(), so that a change to the
// defaults is noticed by the tests.
const std::vector<const char*> kDesignPhases{
    "1. Provjera zadatka", "2. Idejno rješenje",  "3. Idejni projekt",    "4. Lokacijska dozvola",
    "5. Glavni projekt",   "6. Građevna dozvola", "7. Izvedbeni projekt", "8. Troškovnik"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CataloguePhaseTest, testing::Values(
    PhaseCase{"Arhitekti/Projekti zgrada", kDesignPhases, {3, 7, 20, 3, 24, 3, 32, 8}},
    PhaseCase{"Arhitekti/Unutarnje uređenje", kDesignPhases, {2, 4, 9, 0, 45, 2, 35, 3}},
    PhaseCase{"Građ. inž./Geotehnički elaborat", {"1. Razjašnjenje zadatka", "2. Prikaz rezultata ispitivanja", "3. Prijedlog temeljenja"}, {15, 35, 50}},
    PhaseCase{"El. inž./Projekti elektroenergetike", {"1. Provjera zadatka", "2. Idejno rješenje", "3. Idejni projekt", "4. Glavni projekt", "5. Izvedbeni projekt"}, {2, 5, 15, 38, 40}},
    PhaseCase{"Elaborati/Toplinska svojstva", {"1. Izrada koncepta", "2. Izrada nacrta", "3. Izrada proračuna", "4. Usklađivanje"}, {20, 40, 25, 15}},
    PhaseCase{"Elaborati/Akustična svojstva", {"1. Izrada koncepta", "2. Izrada nacrta", "3. Sudjelovanja pri proj.", "4. Sudjelovanje pri tršk."}, {15, 45, 35, 5}},
    PhaseCase{"Prost. plan/PPUVG/G/O", {"1. Polazišta", "2. Ciljevi prost. uređ.", "3. Nacrt prijedloga pl.", "4. Prijedlog pl. za j. r.", "5. Donošenje plana"}, {25, 10, 35, 20, 10}},
    PhaseCase{"Prost. plan/DPU", {"1. Polazišta", "2. Plan pr. uređenja", "3. Odredbe za prov. plana", "4. Prijedlog pl. za j. r.", "5. Donošenje plana"}, {10, 30, 40, 10, 10}}),
    [](const auto& info) { return caseName(info); });
// clang-format on

TEST(CatalogueTest, FamilyDefaultsAreThePhasesOfRowsThatListNone) {
    EXPECT_EQ(defaultPhaseNames(ServiceFamily::Design), u8List(kDesignPhases));
    // The GUP row stands for the spatial plans that use the family's default names; "Prost.
    // plan/DPU" in the phase cases has names of its own.
    EXPECT_EQ(rowAt("Prost. plan/GUP").phaseNames, defaultPhaseNames(ServiceFamily::SpatialPlan));
    // Families without phases must give an empty list, in step with the phase count of 0 that the
    // invariants test asks of their rows.
    EXPECT_TRUE(defaultPhaseNames(ServiceFamily::Supervision).isEmpty());
    EXPECT_TRUE(defaultPhaseNames(ServiceFamily::Consulting).isEmpty());
}

// Shared rows select the same state: everything but the named fields must agree.
ServiceRow withoutCaptionAndTitle(ServiceRow row) {
    // The row was passed by value, so only a copy is blanked and the catalogue keeps its texts.
    row.menuCaption.clear();
    row.title.clear();
    return row;
}

// Compares field by field. A field added to ServiceRow must be added here too, or rows that differ
// in it will still count as equal.
bool sameContent(const ServiceRow& a, const ServiceRow& b) {
    return a.family == b.family && a.menuPath == b.menuPath && a.menuCaption == b.menuCaption &&
           a.code == b.code && a.title == b.title && a.phaseNames == b.phaseNames &&
           a.phaseShares == b.phaseShares && a.lowKn == b.lowKn && a.highKn == b.highKn &&
           a.limitKn == b.limitKn && a.topCategory == b.topCategory &&
           a.scaleChoice == b.scaleChoice && a.helpTopic == b.helpTopic &&
           a.supervisionIndex == b.supervisionIndex;
}

// The captions differ as well as the titles, so both are blanked before each row is compared with
// the first. The set of titles must reach six, which shows that no two entries share one.
TEST(CatalogueTest, TheSixElectricalEntriesDifferOnlyInTitle) {
    std::vector<const ServiceRow*> electrical;
    std::set<QString> titles;
    for (const ServiceRow& row : catalogueRows()) {
        if (row.menuPath == QStringList{u8("&El. inž.")}) {
            electrical.push_back(&row);
            titles.insert(row.title);
        }
    }
    // Must stop the test when it fails, because electrical[0] is read below and would not exist in
    // an empty list.
    ASSERT_EQ(electrical.size(), 6u);
    EXPECT_EQ(titles.size(), 6u);
    for (const ServiceRow* row : electrical) {
        EXPECT_EQ(row->code, u8("Einst"));
        EXPECT_TRUE(
            sameContent(withoutCaptionAndTitle(*row), withoutCaptionAndTitle(*electrical[0])))
            << describe(*row);
    }
}

TEST(CatalogueTest, BothWaterSupplyEntriesSelectTheSameRow) {
    // These are copies, since the menu paths are cleared before the comparison.
    ServiceRow architects = rowAt("Arhitekti/Vodovod i kan. u zgradama");
    ServiceRow civil = rowAt("Građ. inž./Vodovod i kan. u zgradama");
    EXPECT_EQ(architects.menuPath, QStringList{u8("&Arhitekti")});
    EXPECT_EQ(civil.menuPath, QStringList{u8("&Građ. inž.")});
    // The path is the one field allowed to differ; caption and title stay in the comparison,
    // unlike in the electrical test.
    architects.menuPath.clear();
    civil.menuPath.clear();
    EXPECT_TRUE(sameContent(architects, civil));
    EXPECT_EQ(civil.code, u8("Gvoda"));
}

// The menu path stays in the comparison, as the three entries share one submenu. The fourth entry
// there, "Elektroinženjeri", is left out because it has its own code, "KonzE", and starts at
// 40'700 instead of 150'000.
TEST(CatalogueTest, ConsultingForArchitectsCivilAndMechanicalSharesItsNumbers) {
    const ServiceRow& architects = rowAt("Nadzor i savjet/Savjetovanje/Arhitekti");
    for (const char* path : {"Nadzor i savjet/Savjetovanje/Građevinski inženjeri",
                             "Nadzor i savjet/Savjetovanje/Strojarski inženjeri"}) {
        EXPECT_TRUE(
            sameContent(withoutCaptionAndTitle(rowAt(path)), withoutCaptionAndTitle(architects)))
            << path;
    }
    EXPECT_EQ(architects.code, u8("KonzA"));
}

// kunaFactor is the number of kuna in one unit of the entry currency, so amounts are divided by
// it: 150'000 kuna at 7.5 become 20'000.
struct BoundsCase {
    const char* path;
    double kunaFactor;
    std::int32_t pvLow;
    std::int32_t pvHigh;
    std::array<std::int32_t, 3> categoryLimit;
    const char* rangeText;
};

class CatalogueBoundsTest : public testing::TestWithParam<BoundsCase> {};

// Results are rounded to the nearest whole unit: 40'700 / 7.5 = 5'426.67 gives 5'427, and
// 22'000'000 / 7.5 = 2'933'333.33 gives 2'933'333. An unused limit stays 0. Spatial plans are not
// converted, which is why "Prost. plan/DPU" expects 500 to 35'000 at each factor.
TEST_P(CatalogueBoundsTest, ConvertsToTheEntryCurrency) {
    const BoundsCase& c = GetParam();
    const BoundsInCurrency converted = boundsInCurrency(rowAt(c.path), c.kunaFactor);
    // Ends the case when the bounds don't fit, so that no numbers are compared after a refused
    // conversion.
    ASSERT_TRUE(converted.fits);
    EXPECT_EQ(converted.bounds.pvLow, c.pvLow);
    EXPECT_EQ(converted.bounds.pvHigh, c.pvHigh);
    EXPECT_EQ(converted.bounds.categoryLimit, c.categoryLimit);
    // The text is made from the converted bounds, with dots between thousands and two spaces on
    // either side of "do".
    EXPECT_EQ(rangeTextFor(converted.bounds.pvLow, converted.bounds.pvHigh), u8(c.rangeText));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CatalogueBoundsTest, testing::Values(
    BoundsCase{"Arhitekti/Projekti zgrada", 1.0, 150'000, 150'000'000, {22'000'000, 37'000'000, 0}, "150.000  do  150.000.000"},
    BoundsCase{"Arhitekti/Projekti zgrada", 7.5, 20'000, 20'000'000, {2'933'333, 4'933'333, 0}, "20.000  do  20.000.000"},
    BoundsCase{"Prost. plan/DPU", 1.0, 500, 35'000, {0, 0, 0}, "500  do  35.000"},
    BoundsCase{"Prost. plan/DPU", 7.5, 500, 35'000, {0, 0, 0}, "500  do  35.000"},
    BoundsCase{"Prost. plan/DPU", 0.001, 500, 35'000, {0, 0, 0}, "500  do  35.000"},
    BoundsCase{"Nadzor i savjet/Nadzor/podzemnih građevina", 7.5, 49'333, 49'333'333, {2'933'333, 4'933'333, 20'000'000}, "49.333  do  49.333.333"},
    BoundsCase{"Nadzor i savjet/Nadzor/elektro. inž. radova", 7.5, 5'427, 49'333'333, {0, 0, 0}, "5.427  do  49.333.333"},
    BoundsCase{"Nadzor i savjet/Savjetovanje/Elektroinženjeri", 1.0, 40'700, 370'000'000, {0, 0, 0}, "40.700  do  370.000.000"}),
    [](const auto& info) { return caseName(info); });
// clang-format on

TEST(CatalogueTest, ACurrencyFarBelowTheKunaIsRefusedNotWrapped) {
    for (const ServiceRow& row : catalogueRows()) {
        // Dividing by 0.001 multiplies by a thousand: the upper bound of "Gvoda", 11'000'000,
        // would become 11'000'000'000, far above the 2'147'483'647 that a 32-bit bound can hold.
        // Spatial plans still fit because their bounds are left as they are.
        EXPECT_EQ(boundsInCurrency(row, 0.001).fits, row.family == ServiceFamily::SpatialPlan)
            << describe(row);
    }
}

TEST(CatalogueTest, FindsMenuEntriesExactlyWithTheirAccessKeys) {
    const ServiceRow* roads = findMenuEntry(u8List({"&Građ. inž.", "&Niskogradnja"}), u8("&Ceste"));
    ASSERT_NE(roads, nullptr);
    EXPECT_EQ(roads->code, u8("GNceste"));
    // Compares addresses, so both lookups must return the very same catalogue row and not merely
    // an equal one.
    EXPECT_EQ(findMenuEntry(u8List({"&Nadzor i savjet", "&Nadzor"}), u8("zgrada")),
              supervisionRow(0));
    EXPECT_EQ(findMenuEntry(u8List({"&Nadzor i savjet", "&Savjetovanje"}), u8("&Arhitekti")),
              firstRowWithCode(u8("KonzA")));

    // Three ways to miss: the caption lacks its access key, the path leaves out the submenu
    // "&Niskogradnja", and "&Nadzor" is a submenu and not an entry.
    EXPECT_EQ(findMenuEntry(u8List({"&Arhitekti"}), u8("Projekti zgrada")), nullptr);
    EXPECT_EQ(findMenuEntry(u8List({"&Građ. inž."}), u8("&Ceste")), nullptr);
    EXPECT_EQ(findMenuEntry(u8List({"&Nadzor i savjet"}), u8("&Nadzor")), nullptr);
}

TEST(CatalogueTest, PlainPathsLeaveOutTheAccessKeys) {
    struct PlainCase {
        const char* path;
        const char* code;
        ServiceFamily family;
    };
    // "PPUVG/G/O" has slashes in its own caption, so a lookup that took the text after the last
    // slash as the caption would look for "O" and miss the row.
    for (const PlainCase& c :
         {PlainCase{"Arhitekti/Projekti zgrada", "Avisoko", ServiceFamily::Design},
          PlainCase{"Građ. inž./Niskogradnja/Ceste", "GNceste", ServiceFamily::Design},
          PlainCase{"Prost. plan/PPUVG/G/O", "PUVGGO", ServiceFamily::SpatialPlan},
          PlainCase{"Nadzor i savjet/Savjetovanje/Građevinski inženjeri", "KonzA",
                    ServiceFamily::Consulting},
          PlainCase{"Nadzor i savjet/Nadzor/zgrada", "zgrade", ServiceFamily::Supervision}}) {
        const ServiceRow* row = findMenuEntryPlain(u8(c.path));
        ASSERT_NE(row, nullptr) << c.path;
        EXPECT_EQ(row->code, u8(c.code)) << c.path;
        EXPECT_EQ(row->family, c.family) << c.path;
    }
    // None of these may match: an access key left in, a submenu left out, a menu without an entry,
    // the wrong case, and an empty path.
    for (const char* missing : {"Arhitekti/Projekti &zgrada", "Građ. inž./Ceste", "Arhitekti",
                                "arhitekti/projekti zgrada", ""}) {
        EXPECT_EQ(findMenuEntryPlain(u8(missing)), nullptr) << missing;
    }
}

// Goes from index to row, then from the row's code back to the row. The way back returns the same
// row only if no two supervision rows share a code.
TEST(CatalogueTest, SupervisionOptionsMapToTheirRows) {
    for (int i = 0; i <= 14; ++i) {
        const ServiceRow* row = supervisionRow(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->family, ServiceFamily::Supervision);
        EXPECT_EQ(row->supervisionIndex, i);
        EXPECT_EQ(supervisionRowWithCode(row->code), row) << i;
    }
    // "Avisoko" belongs to a design row and must not be found among supervision rows; "Zgrade"
    // differs from "zgrade" only in case.
    EXPECT_EQ(supervisionRowWithCode(u8("Avisoko")), nullptr);
    EXPECT_EQ(supervisionRowWithCode(u8("Zgrade")), nullptr);
    EXPECT_EQ(supervisionRow(0)->code, u8("zgrade"));
    EXPECT_EQ(supervisionRow(8)->title, u8("NADZOR TUNELA"));
    EXPECT_EQ(supervisionRow(14)->code, u8("NEinst"));
    // An index just outside 0 to 14 gives null, so callers have to check before they use the row.
    EXPECT_EQ(supervisionRow(-1), nullptr);
    EXPECT_EQ(supervisionRow(15), nullptr);
}

// A code alone does not identify a row: "GNzelje" is a design row starting at 220'000 and also a
// supervision row starting at 110'000. firstRowWithCode() therefore passes over supervision, which
// has its own lookup.
TEST(CatalogueTest, CodeLookupSkipsSupervisionAndMindsCase) {
    ASSERT_NE(firstRowWithCode(u8("Ging")), nullptr);
    EXPECT_EQ(firstRowWithCode(u8("Ging"))->family, ServiceFamily::Design);
    EXPECT_EQ(firstRowWithCode(u8("Ging"))->lowKn, 220'000);
    // Both "Gvoda" rows qualify, and the architects' one wins because it stands earlier in the
    // catalogue. "Einst" below likewise gives the first of its six rows.
    EXPECT_EQ(firstRowWithCode(u8("Gvoda"))->menuPath, QStringList{u8("&Arhitekti")});
    EXPECT_EQ(firstRowWithCode(u8("Einst"))->menuCaption, u8("Projekti elektroenergetike"));
    EXPECT_EQ(firstRowWithCode(u8("PDPU"))->family, ServiceFamily::SpatialPlan);
    EXPECT_EQ(firstRowWithCode(u8("KonzE"))->family, ServiceFamily::Consulting);
    // These two codes occur only in supervision rows, so the lookup finds nothing; "avisoko" fails
    // because of its case.
    EXPECT_EQ(firstRowWithCode(u8("zgrade")), nullptr);
    EXPECT_EQ(firstRowWithCode(u8("NEinst")), nullptr);
    EXPECT_EQ(firstRowWithCode(u8("avisoko")), nullptr);
}

// The percentage fees and consulting stand apart from every service priced by its curves.
TEST(CatalogueTest, EachRowNamesHowItIsPriced) {
    // One pass notes which codes and how many rows fall under each pricing kind; the checks below
    // read only these two maps.
    std::map<PricingKind, std::set<QString>> codes;
    std::map<PricingKind, int> rows;
    for (const ServiceRow& row : catalogueRows()) {
        codes[pricingKindOf(row)].insert(row.code);
        ++rows[pricingKindOf(row)];
    }
    // Each entry gives a kind, the single code it may hold and its number of rows. Together they
    // cover 6 + 1 + 1 + 3 = 11 rows.
    const std::vector<std::tuple<PricingKind, const char*, int>> kApart{
        {PricingKind::ElectricalDesign, "Einst", 6},
        {PricingKind::ElectricalSupervision, "NEinst", 1},
        {PricingKind::ElectricalConsulting, "KonzE", 1},
        {PricingKind::Consulting, "KonzA", 3},
    };
    int apart = 0;
    for (const auto& [kind, code, count] : kApart) {
        // Set equality fails if another code slips into the kind, and the check on NormHours below
        // fails if some rows of this code are priced that way instead.
        EXPECT_EQ(codes[kind], std::set<QString>{u8(code)}) << code;
        EXPECT_EQ(rows[kind], count) << code;
        apart += count;
        EXPECT_EQ(codes[PricingKind::NormHours].count(u8(code)), 0u) << code;
    }
    // All remaining rows must be NormHours: with the 51 rows counted by family above, 51 - 11 =
    // 40. A row given any further pricing kind would leave this total short.
    EXPECT_EQ(rows[PricingKind::NormHours], static_cast<int>(catalogueRows().size()) - apart);
}

} // namespace
} // namespace vesk
