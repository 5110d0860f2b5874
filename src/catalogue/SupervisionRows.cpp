/*
 * Turns a compile-time table of supervision services into the catalogue's ServiceRow values.
 * supervisionRows passes the table and the converter rowOf to rowsOf, and rowOf copies one entry
 * field by field, making strings of its UTF-16 views. What the entries share, the family and the
 * menu path, is set in rowOf and has no column in the table. An entry's place in the table is also
 * its option number, and the build fails when the two differ.
 */
#include "CatalogueRows.h"

#include <array>

namespace vesk::catalogue_rows {
namespace {

// Kuna; a limit of 0 means none. No phases.
struct SupervisionEntry {
    int index; // optNdz(i)
    std::u16string_view caption;
    std::u16string_view code;
    // Not derived from the caption, as the two can differ: row 8 is captioned "podzemnih
    // građevina" but titled "NADZOR TUNELA".
    std::u16string_view title;
    std::int64_t lowKn;
    std::int64_t highKn;
    // In the order I, I-II, I-III. Row 8 fills all three with 22, 37 and 150 million; row 11 has
    // 37 million for the first and none for the other two.
    std::array<std::int64_t, 3> limitKn;
    // From 3 to 5 in the rows priced by norm hours, 0 in row 14, the one priced as a percentage.
    int topCategory;
    PricingKind pricing;
    std::u16string_view helpTopic;
};

constexpr PricingKind kNormHours = PricingKind::NormHours;
constexpr PricingKind kPercentFee = PricingKind::ElectricalSupervision;

// clang-format off
constexpr std::array kEntries{
    //                i  caption                            code        title                                           lowKn    highKn       limitKn I / I-II / I-III             top  priced       help
    SupervisionEntry{ 0, u"zgrada",                         u"zgrade",  u"NADZOR ZGRADA",                               150'000, 150'000'000, {22'000'000, 37'000'000, 0},           5, kNormHours,  u"1026"},
    SupervisionEntry{ 1, u"unutarnjeg uređenja",            u"unutar",  u"NADZOR UNUTARNJEG UREĐENJA",                  150'000, 111'000'000, {22'000'000, 37'000'000, 0},           5, kNormHours,  u"1026"},
    SupervisionEntry{ 2, u"krajobraznog uređenja",          u"kraj",    u"NADZOR KRAJOBRAZNOG UREĐENJA",                150'000,  15'000'000, {0, 0, 0},                             5, kNormHours,  u"1026"},
    SupervisionEntry{ 3, u"inženjerskih građevina",         u"Ging",    u"NADZOR INŽENJERSKIH GRAĐEVINA",               220'000, 370'000'000, {0, 0, 0},                             5, kNormHours,  u"1339"},
    SupervisionEntry{ 4, u"vodovoda i kan. u zgradama",     u"Gvoda",   u"NADZOR VODOVODA I KANALIZACIJE U ZGRADAMA",    22'000,  11'000'000, {0, 0, 0},                             3, kNormHours,  u"1339"},
    SupervisionEntry{ 5, u"željezničkih prom. građevina",   u"GNzelje", u"NADZOR ŽELJEZNIČKIH PROMETNIH GRAĐEVINA",     110'000, 370'000'000, {0, 0, 0},                             5, kNormHours,  u"1339"},
    SupervisionEntry{ 6, u"cestovnih prom. građevina",      u"GNceste", u"NADZOR CESTOVNIH PROMETNIH GRAĐEVINA",        220'000, 370'000'000, {0, 0, 0},                             5, kNormHours,  u"1339"},
    SupervisionEntry{ 7, u"mostova i propusta",             u"GNmost",  u"NADZOR MOSTOVA I PROPUSTA",                   110'000, 370'000'000, {0, 0, 0},                             5, kNormHours,  u"1339"},
    SupervisionEntry{ 8, u"podzemnih građevina",            u"GNtunel", u"NADZOR TUNELA",                               370'000, 370'000'000, {22'000'000, 37'000'000, 150'000'000}, 5, kNormHours,  u"1339"},
    SupervisionEntry{ 9, u"pomorskih i riječnih građev.",   u"GNluke",  u"NADZOR POMORSKIH I RIJEČNIH GRADNJI",          37'000, 370'000'000, {0, 0, 0},                             4, kNormHours,  u"1339"},
    SupervisionEntry{10, u"hidrotehničkih sustava",         u"GNhidro", u"NADZOR HIDROTEHNIČKIH SUSTAVA",                37'000, 220'000'000, {0, 0, 0},                             5, kNormHours,  u"1339"},
    SupervisionEntry{11, u"vanjskog vodovoda i kan.",       u"GNkanal", u"NADZOR VANJSKOG VODOVODA I KANALIZACIJE",     110'000, 150'000'000, {37'000'000, 0, 0},                    5, kNormHours,  u"1339"},
    SupervisionEntry{12, u"strojarskih sustava u zgradi",   u"Sinst",   u"NADZOR STROJARSKIH SUSTAVA U ZGRADARSTVU",     37'000, 111'000'000, {0, 0, 0},                             3, kNormHours,  u"1043"},
    SupervisionEntry{13, u"strojarskih inž. postrojenja",   u"Sing",    u"NADZOR STROJARSKIH INŽENJERSKIH POSTROJENJA", 220'000, 370'000'000, {0, 0, 0},                             5, kNormHours,  u"1043"},
    SupervisionEntry{14, u"elektro. inž. radova",           u"NEinst",  u"NADZOR ELEKTRO INŽENJERSKIH RADOVA",           40'700, 370'000'000, {0, 0, 0},                             0, kPercentFee, u"1051"},
};
// clang-format on

constexpr bool indicesFollowTheOptions() {
    // If row 5 were deleted, the entry numbered 6 would stand at place 5 and the check would
    // return false. A new last entry takes index 15, and the array's size follows from its
    // entries.
    for (size_t i = 0; i < kEntries.size(); ++i) {
        if (kEntries[i].index != static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(indicesFollowTheOptions(), "supervision row i must be option optNdz(i)");

// Fields not assigned here stay as ServiceRow's own construction leaves them, so a new column in
// the table reaches the catalogue only through a line added here.
ServiceRow rowOf(const SupervisionEntry& entry) {
    ServiceRow row;
    row.family = ServiceFamily::Supervision;
    row.menuPath = QStringList{text(kSupervisionMenu), text(kSupervisionPanelEntry)};
    row.menuCaption = text(entry.caption);
    row.code = text(entry.code);
    row.title = text(entry.title);
    row.lowKn = entry.lowKn;
    row.highKn = entry.highKn;
    row.limitKn = entry.limitKn;
    row.topCategory = entry.topCategory;
    row.pricing = entry.pricing;
    row.helpTopic = text(entry.helpTopic);
    // rowOf sees one entry without its place in the table, so the number has to travel in the
    // entry.
    row.supervisionIndex = entry.index;
    return row;
}

} // namespace

std::vector<ServiceRow> supervisionRows() {
    return rowsOf(kEntries, rowOf);
}

} // namespace vesk::catalogue_rows
