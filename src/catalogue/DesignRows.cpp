/*
 * Builds the design and study rows of the catalogue from three compile-time tables joined by code.
 * kEntries holds what differs per menu entry, kNumbers the phases, ranges and pricing shared by
 * all entries with one code, and kOwnPhaseNames the phase names of codes that do not use the
 * family's default. designRows walks kEntries in order and rowOf looks up the other two tables for
 * each entry. A static_assert makes sure that the lookup of numbers cannot fail at run time, so a
 * new code needs its line in kNumbers before the program compiles.
 */
#include "CatalogueRows.h"
#include "FamilyDefaults.h"

#include <algorithm>
#include <array>

namespace vesk::catalogue_rows {
namespace {

// One place in a menu. The same service may have several: "Gvoda" is listed under both architects
// and civil engineers, with equal texts, and becomes two rows.
struct DesignEntry {
    std::u16string_view menu;
    std::u16string_view submenu; // empty when the entry sits in the menu itself
    std::u16string_view caption;
    // The key into kNumbers and kOwnPhaseNames. Entries that share it share range, limits, shares
    // and pricing; the six "Einst" entries differ in caption and title.
    std::u16string_view code;
    std::u16string_view title;
    std::u16string_view helpTopic;
};

// Kuna; a limit of 0 means none.
struct DesignNumbers {
    std::u16string_view code;
    // How many of the shares count. It cannot be told from the zeros, because a phase may have a
    // share of 0: the fourth of "Aunutar" is 0 and still one of its 8 phases.
    int phases;
    // Percentages in phase order, adding up to 100 over the first phases elements; the unused tail
    // is zero-filled. For "Gtlo" that is 15 + 35 + 50.
    std::array<int, 8> shares;
    std::int64_t lowKn;
    std::int64_t highKn;
    // Upper limits for category I, I-II and I-III by position, so a code with a single limit still
    // fills the other places with 0, as "GNkanal" does.
    std::array<std::int64_t, 3> limitKn;
    int topCategory;
    PricingKind pricing;
};

// The names are matched to the shares by position, so a code listed here needs as many names as
// its phases in kNumbers: 3 for "Gtlo", 5 for "Einst", 4 for "Ttopl" and "Takust".
struct OwnPhaseNames {
    std::u16string_view code;
    // Five is the longest list; shorter ones leave empty views at the end, which phaseNamesOf
    // drops.
    std::array<std::u16string_view, 5> names;
};

constexpr std::u16string_view kArchitects = u"&Arhitekti";
constexpr std::u16string_view kCivil = u"&Građ. inž.";
// A submenu of kCivil, not a menu of its own: its entries get a path of two parts.
constexpr std::u16string_view kCivilWorks = u"&Niskogradnja";
constexpr std::u16string_view kMechanical = u"&Str. inž";
constexpr std::u16string_view kElectrical = u"&El. inž.";
constexpr std::u16string_view kStudies = u"Ela&borati";

constexpr PricingKind kNormHours = PricingKind::NormHours;
// Used by "Einst" alone; the other codes here are priced by norm hours.
constexpr PricingKind kPercentFee = PricingKind::ElectricalDesign;

// Water supply in buildings stands in two menus; each menu lists its entries in this order.
// clang-format off
constexpr std::array kEntries{
    //          menu         submenu       caption                            code        title                                                  help
    DesignEntry{kArchitects, {},           u"Projekti &zgrada",               u"Avisoko", u"ARHITEKTONSKI PROJEKT ZGRADE",                       u"1021"},
    DesignEntry{kArchitects, {},           u"&Unutarnje uređenje",            u"Aunutar", u"PROJEKT UNUTARNJEG UREĐENJA PROSTORA",               u"1022"},
    DesignEntry{kArchitects, {},           u"Projekti &krajobraza",           u"Akraj",   u"PROJEKT KRAJOBRAZNE ARHITEKTURE",                    u"1023"},
    DesignEntry{kArchitects, {},           u"&Vodovod i kan. u zgradama",     u"Gvoda",   u"PROJEKT VODOVODA I KANALIZACIJE U ZGRADAMA",         u"1060"},
    DesignEntry{kCivil,      {},           u"&Vodovod i kan. u zgradama",     u"Gvoda",   u"PROJEKT VODOVODA I KANALIZACIJE U ZGRADAMA",         u"1060"},
    DesignEntry{kCivil,      {},           u"&Konstrukcije zgrada",           u"Gkons",   u"PROJEKT KONSTRUKCIJE ZGRADA",                        u"1031"},
    DesignEntry{kCivil,      {},           u"&Inženjerske građevine",         u"Ging",    u"GRAĐEVINSKI PROJEKT INŽENJERSKIH GRAĐEVINA",         u"1032"},
    DesignEntry{kCivil,      {},           u"&Geotehnički elaborat",          u"Gtlo",    u"IZRADA GEOTEHNIČKOG ELABORATA",                      u"1033"},
    DesignEntry{kCivil,      kCivilWorks,  u"&Željeznica",                    u"GNzelje", u"GRAĐEV. PROJEKTI ŽELJEZNIČKIH PROMETNIH GRAĐEVINA",  u"1034"},
    DesignEntry{kCivil,      kCivilWorks,  u"&Ceste",                         u"GNceste", u"GRAĐEVINSKI PROJEKTI CESTOVNIH PROMETNIH GRAĐEVINA", u"1035"},
    DesignEntry{kCivil,      kCivilWorks,  u"&Mostovi",                       u"GNmost",  u"GRAĐEVINSKI PROJEKTI MOSTOVA I PROPUSTA",            u"1036"},
    DesignEntry{kCivil,      kCivilWorks,  u"&Podzemne građevine",            u"GNtunel", u"GRAĐEVNI PROJEKTI PODZEMNIH GRAĐEVINA",              u"1037"},
    DesignEntry{kCivil,      kCivilWorks,  u"Pomorske i &riječne gradnje",    u"GNluke",  u"GRAĐEVINSKI PROJEKTI POMORSKIH I RIJEČNIH GRADNJI",  u"1038"},
    DesignEntry{kCivil,      kCivilWorks,  u"&Hidrotehničke građevine",       u"GNhidro", u"GRAĐEVINSKI PROJEKTI HIDROTEHNIČKIH GRAĐEVINA",      u"1039"},
    DesignEntry{kCivil,      kCivilWorks,  u"Vanjski vodovod i &kanali",      u"GNkanal", u"GRAĐEV. PROJEKTI VANJSKOG VODOVODA I KANALIZACIJE",  u"1339"},
    DesignEntry{kMechanical, {},           u"S&trojarski projekti",           u"Sinst",   u"PROJEKT STROJARSKIH SUSTAVA U ZGRADARSTVU",          u"1041"},
    DesignEntry{kMechanical, {},           u"Str. &inž. postrojenja",         u"Sing",    u"STROJARSKI PROJEKTI INŽENJERSKIH POSTROJENJA",       u"1042"},
    DesignEntry{kElectrical, {},           u"Projekti elektroenergetike",     u"Einst",   u"PROJEKTI ELEKTROENERGETIKE",                         u"1050"},
    DesignEntry{kElectrical, {},           u"E. instalacije u građevinama",   u"Einst",   u"ELEKTROTEHNIČKE INSTALACIJE U GRAĐEVINAMA",          u"1050"},
    DesignEntry{kElectrical, {},           u"Industrijska postrojenja",       u"Einst",   u"INDUSTRIJSKA POSTROJENJA",                           u"1050"},
    DesignEntry{kElectrical, {},           u"E. projekti u prometu",          u"Einst",   u"ELEKTROTEHNIČKI PROJEKTI U PROMETU",                 u"1050"},
    DesignEntry{kElectrical, {},           u"Komunikacijska infrastruktura",  u"Einst",   u"ELEKTRONIČKA KOMUNIKACIJSKA INFRASTRUKTURA",         u"1050"},
    DesignEntry{kElectrical, {},           u"Automatika i informatika",       u"Einst",   u"AUTOMATIKA I INFORMATIKA",                           u"1050"},
    DesignEntry{kStudies,    {},           u"&Toplinska svojstva",            u"Ttopl",   u"ELABORAT TOPLINSKIH SVOJSTAVA ZGRADE",               u"1061"},
    DesignEntry{kStudies,    {},           u"&Akustična svojstva",            u"Takust",  u"ELABORAT AKUSTIČNIH SVOJSTAVA ZGRADE",               u"1062"},
};

// One line per code, whatever the number of entries using it: 19 lines serve 25 entries. The order
// does not matter, since lines are found by code. Nothing at compile time checks that the shares
// add up to 100 or that phases agrees with the names, so a change to either has to be balanced by
// hand.
constexpr std::array kNumbers{
    //            code        n  shares (%)                         lowKn    highKn       limitKn I / I-II / I-III             top  priced
    DesignNumbers{u"Avisoko", 8, {3, 7, 20, 3, 24, 3, 32, 8},    150'000, 150'000'000, {22'000'000, 37'000'000, 0},           5, kNormHours},
    DesignNumbers{u"Aunutar", 8, {2, 4, 9, 0, 45, 2, 35, 3},     150'000, 111'000'000, {22'000'000, 37'000'000, 0},           5, kNormHours},
    DesignNumbers{u"Akraj",   8, {2, 8, 20, 3, 24, 3, 32, 8},    150'000,  15'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"Gvoda",   8, {2, 5, 10, 3, 40, 3, 30, 7},     22'000,  11'000'000, {0, 0, 0},                             3, kNormHours},
    DesignNumbers{u"Gkons",   8, {2, 4, 9, 0, 45, 2, 35, 3},     220'000, 150'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"Ging",    8, {2, 3, 10, 2, 45, 2, 30, 6},    220'000, 370'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"Gtlo",    3, {15, 35, 50},                   220'000, 220'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"GNzelje", 8, {2, 10, 25, 3, 40, 3, 10, 7},   220'000, 370'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"GNceste", 8, {2, 10, 25, 3, 40, 3, 10, 7},   220'000, 370'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"GNmost",  8, {1, 5, 13, 2, 40, 3, 30, 6},    110'000, 370'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"GNtunel", 8, {2, 5, 20, 3, 40, 2, 23, 5},    370'000, 370'000'000, {22'000'000, 37'000'000, 150'000'000}, 5, kNormHours},
    DesignNumbers{u"GNluke",  8, {2, 5, 10, 3, 45, 3, 25, 7},     37'000, 370'000'000, {0, 0, 0},                             4, kNormHours},
    DesignNumbers{u"GNhidro", 8, {2, 5, 15, 5, 40, 3, 20, 10},    37'000, 220'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"GNkanal", 8, {2, 10, 20, 5, 35, 3, 15, 10},  110'000, 150'000'000, {37'000'000, 0, 0},                    5, kNormHours},
    DesignNumbers{u"Sinst",   8, {2, 5, 10, 3, 40, 3, 30, 7},     37'000, 111'000'000, {0, 0, 0},                             3, kNormHours},
    DesignNumbers{u"Sing",    8, {2, 6, 14, 3, 40, 3, 25, 7},    220'000, 370'000'000, {0, 0, 0},                             5, kNormHours},
    DesignNumbers{u"Einst",   5, {2, 5, 15, 38, 40},              37'000, 370'000'000, {0, 0, 0},                             6, kPercentFee},
    DesignNumbers{u"Ttopl",   4, {20, 40, 25, 15},               150'000, 150'000'000, {22'000'000, 37'000'000, 0},           5, kNormHours},
    DesignNumbers{u"Takust",  4, {15, 45, 35, 5},                150'000, 150'000'000, {0, 0, 0},                             3, kNormHours},
};

// Rows not listed here take the design phases of FamilyDefaults.
constexpr std::array kOwnPhaseNames{
    OwnPhaseNames{u"Gtlo",   {u"1. Razjašnjenje zadatka", u"2. Prikaz rezultata ispitivanja", u"3. Prijedlog temeljenja"}},
    OwnPhaseNames{u"Einst",  {u"1. Provjera zadatka", u"2. Idejno rješenje", u"3. Idejni projekt", u"4. Glavni projekt", u"5. Izvedbeni projekt"}},
    OwnPhaseNames{u"Ttopl",  {u"1. Izrada koncepta", u"2. Izrada nacrta", u"3. Izrada proračuna", u"4. Usklađivanje"}},
    OwnPhaseNames{u"Takust", {u"1. Izrada koncepta", u"2. Izrada nacrta", u"3. Sudjelovanja pri proj.", u"4. Sudjelovanje pri tršk."}},
};
// clang-format on

constexpr const DesignNumbers* numbersOf(std::u16string_view code) {
    // A linear search, usable at compile time as well, so the static_assert and rowOf go through
    // the same lookup. If a code stood twice, the first line would win unnoticed.
    for (const DesignNumbers& numbers : kNumbers) {
        if (numbers.code == code) {
            return &numbers;
        }
    }
    // Reached for an unknown code; the static_assert relies on this null to stop the build.
    return nullptr;
}

constexpr bool everyEntryHasNumbers() {
    return std::all_of(kEntries.begin(), kEntries.end(),
                       [](const DesignEntry& entry) { return numbersOf(entry.code) != nullptr; });
}
// Lets rowOf dereference the result of numbersOf without a test. It covers kEntries against
// kNumbers in that direction; a line of numbers that no entry uses would pass.
static_assert(everyEntryHasNumbers(), "a design entry names a code without numbers");

// Looks for the code's own names first and falls back to the family's default. A code missing from
// kOwnPhaseNames is therefore no error: "Avisoko" takes the default names.
QStringList phaseNamesOf(std::u16string_view code) {
    for (const OwnPhaseNames& own : kOwnPhaseNames) {
        if (own.code == code) {
            QStringList names;
            for (const std::u16string_view name : own.names) {
                // Skips the unfilled places of the array, so "Gtlo" yields three names and not
                // three followed by two blanks.
                if (!name.empty()) {
                    names.append(text(name));
                }
            }
            return names;
        }
    }
    return defaultPhaseNames(ServiceFamily::Design);
}

ServiceRow rowOf(const DesignEntry& entry) {
    // Never null for an entry of kEntries, as the static_assert above proves; an entry from
    // elsewhere would not have that guarantee.
    const DesignNumbers& numbers = *numbersOf(entry.code);
    ServiceRow row;
    row.family = ServiceFamily::Design;
    row.menuPath.append(text(entry.menu));
    // An empty submenu must add no part, or the path would no longer equal the one a menu lookup
    // passes: "&Konstrukcije zgrada" has the path {"&Građ. inž."}, "&Ceste" has {"&Građ. inž.",
    // "&Niskogradnja"}.
    if (!entry.submenu.empty()) {
        row.menuPath.append(text(entry.submenu));
    }
    row.menuCaption = text(entry.caption);
    row.code = text(entry.code);
    row.title = text(entry.title);
    row.phaseNames = phaseNamesOf(entry.code);
    // Copies the shares in use and leaves out the zero filling: "Ttopl", with 4 phases, gets {20,
    // 40, 25, 15} from an array of eight. Zeros within the count are kept, so positions still
    // agree with the phase names.
    row.phaseShares.assign(numbers.shares.begin(), numbers.shares.begin() + numbers.phases);
    row.lowKn = numbers.lowKn;
    row.highKn = numbers.highKn;
    // Stays in kuna, zeros included; boundsInCurrency passes these limits on for conversion.
    row.limitKn = numbers.limitKn;
    row.topCategory = numbers.topCategory;
    row.pricing = numbers.pricing;
    row.helpTopic = text(entry.helpTopic);
    return row;
}

} // namespace

// The order of kEntries carries through to the catalogue, where it sets both the menu listing and
// which row a lookup by a shared code finds first.
std::vector<ServiceRow> designRows() {
    return rowsOf(kEntries, rowOf);
}

} // namespace vesk::catalogue_rows
