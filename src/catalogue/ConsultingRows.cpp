/*
 * Turns a compile-time table of four consulting entries into catalogue rows in menu order. Each
 * entry passes through rowOf, which copies its literals into QStrings and adds what the entries
 * share: the family, the menu path and a top category of 0. Phases and category limits are not set
 * here and keep the defaults of ServiceRow.
 */
#include "CatalogueRows.h"

#include <array>

namespace vesk::catalogue_rows {
namespace {

// Kuna. No phases and no category.
struct ConsultingEntry {
    std::u16string_view caption;
    // Not unique: three entries share "KonzA", so the caption or the title is needed to tell them
    // apart.
    std::u16string_view code;
    std::u16string_view title;
    std::int64_t lowKn;
    std::int64_t highKn;
    PricingKind pricing;
    std::u16string_view helpTopic;
};

// Must match the menu's text with its "&", since findMenuEntry compares paths exactly.
constexpr std::u16string_view kSubmenu = u"&Savjetovanje";

// Norm hours without phases, or the electrical engineers' percentage of the value.
constexpr PricingKind kNoPhases = PricingKind::Consulting;
constexpr PricingKind kPercentFee = PricingKind::ElectricalConsulting;

// clang-format off
constexpr std::array kEntries{
    //              caption                     code       title                                                    lowKn    highKn       priced       help
    ConsultingEntry{u"&Arhitekti",              u"KonzA",  u"TEHNIČKO SAVJETOVANJE INVESTITORA - arhitekti",        150'000, 370'000'000, kNoPhases,   u"1025"},
    ConsultingEntry{u"&Građevinski inženjeri",  u"KonzA",  u"TEHNIČKO SAVJETOVANJE INVESTITORA - građ. inženjeri",  150'000, 370'000'000, kNoPhases,   u"1025"},
    ConsultingEntry{u"&Strojarski inženjeri",   u"KonzA",  u"TEHNIČKO SAVJETOVANJE INVESTITORA - str. inženjeri",   150'000, 370'000'000, kNoPhases,   u"1025"},
    ConsultingEntry{u"&Elektroinženjeri",       u"KonzE",  u"TEHNIČKO SAVJETOVANJE INVESTITORA - el. inženjeri",     40'700, 370'000'000, kPercentFee, u"1051"},
};
// clang-format on

ServiceRow rowOf(const ConsultingEntry& entry) {
    ServiceRow row;
    row.family = ServiceFamily::Consulting;
    row.menuPath = QStringList{text(kSupervisionMenu), text(kSubmenu)};
    row.menuCaption = text(entry.caption);
    row.code = text(entry.code);
    row.title = text(entry.title);
    row.lowKn = entry.lowKn;
    row.highKn = entry.highKn;
    // Set per entry rather than derived from the code, so a new entry must name its pricing
    // itself.
    row.pricing = entry.pricing;
    row.topCategory = 0;
    row.helpTopic = text(entry.helpTopic);
    return row;
}

} // namespace

std::vector<ServiceRow> consultingRows() {
    return rowsOf(kEntries, rowOf);
}

} // namespace vesk::catalogue_rows
