/*
 * Maps a Windows locale id to an encoding name by scanning a small table. Most languages are
 * looked up by their primary language alone; those under 0x1a need the whole id, because one
 * primary language covers both Latin and Cyrillic scripts there.
 */
#include "LocaleCodePage.h"

namespace vesk::chm {
namespace {

constexpr const char* kCentralEuropean = "windows-1250";

struct LanguageCodePage {
    quint32 key; // a primary language (LCID & 0x3ff) or, for 0x1a, a whole LCID
    const char* encoding;
};

// Croatian, Serbian and Bosnian share primary language 0x1a; their scripts differ.
constexpr LanguageCodePage kTable[] = {
    {0x041a, "windows-1250"}, {0x101a, "windows-1250"}, {0x081a, "windows-1250"},
    {0x141a, "windows-1250"}, {0x181a, "windows-1250"}, {0x241a, "windows-1250"},
    {0x2c1a, "windows-1250"}, {0x0c1a, "windows-1251"}, {0x1c1a, "windows-1251"},
    {0x201a, "windows-1251"}, {0x281a, "windows-1251"}, {0x301a, "windows-1251"},
    {0x05, "windows-1250"},   {0x0e, "windows-1250"},   {0x15, "windows-1250"},
    {0x18, "windows-1250"},   {0x1b, "windows-1250"},   {0x1c, "windows-1250"},
    {0x24, "windows-1250"},   {0x02, "windows-1251"},   {0x19, "windows-1251"},
    {0x22, "windows-1251"},   {0x23, "windows-1251"},   {0x2f, "windows-1251"},
    {0x06, "windows-1252"},   {0x07, "windows-1252"},   {0x09, "windows-1252"},
    {0x0a, "windows-1252"},   {0x0b, "windows-1252"},   {0x0c, "windows-1252"},
    {0x10, "windows-1252"},   {0x13, "windows-1252"},   {0x16, "windows-1252"},
    {0x14, "windows-1252"},   {0x1d, "windows-1252"},   {0x08, "windows-1253"},
    {0x1f, "windows-1254"},
};

} // namespace

QByteArray codePageForLocale(std::optional<quint32> localeId) {
    if (!localeId)
        return kCentralEuropean;
    // Only the low 16 bits name the language; the bits above them hold the sort order.
    const quint32 lcid = *localeId & 0xffff;
    const quint32 primary = lcid & 0x3ff;
    for (const LanguageCodePage& row : kTable) {
        // 0x0409 has primary language 0x09 and gives "windows-1252". 0x041a and 0x0c1a both have
        // 0x1a, so the whole id decides: "windows-1250" for the first, "windows-1251" for the
        // second.
        if (row.key == (primary == 0x1a ? lcid : primary))
            return row.encoding;
    }
    // A language without a row gets the same default as a missing locale.
    return kCentralEuropean;
}

} // namespace vesk::chm
