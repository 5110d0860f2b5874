// A contents or index sitemap of a damaged or hostile help file, as bytes in any charset
// or none: the parser never reads outside the text, every link it keeps is a normalised
// path inside the archive, and the levels build a tree as the entries come.
#include "ArchivePathCheck.h"
#include "FuzzSupport.h"
#include "help/chm/PageText.h"
#include "help/chm/Sitemap.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of its own, so that a read past the end is caught.
    const QByteArray bytes = vesk::fuzz::fuzzBytes(data, size).toByteArray();
    const QString text = vesk::chm::decodePage(bytes, "windows-1250");
    const QList<vesk::chm::SitemapEntry> entries = vesk::chm::parseSitemap(text);
    VESK_FUZZ_CHECK(entries.size() <= vesk::chm::kMaxSitemapEntries);
    int previousLevel = -1;
    for (const vesk::chm::SitemapEntry& entry : entries) {
        VESK_FUZZ_CHECK(entry.level >= 0 && entry.level <= previousLevel + 1);
        VESK_FUZZ_CHECK(entry.level <= vesk::chm::kMaxSitemapLevel);
        VESK_FUZZ_CHECK(!entry.name.isEmpty() && entry.name == entry.name.simplified());
        for (const vesk::chm::SitemapTopic& topic : entry.topics) {
            vesk::fuzz::checkArchivePath(topic.target.path);
            for (const QChar c : topic.target.fragment) {
                VESK_FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f);
            }
        }
        previousLevel = entry.level;
    }
    return 0;
}
