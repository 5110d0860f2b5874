// The topics table of a damaged or hostile help file ("/#TOPICS", "/#URLTBL", "/#URLSTR",
// "/#STRINGS"): no read outside the four objects, one titled entry for each page and every
// page, titled or listed, a normalised path inside the archive.
#include "ArchivePathCheck.h"
#include "FuzzSupport.h"
#include "help/chm/LittleEndian.h"
#include "help/chm/TopicsTable.h"

#include <QByteArray>
#include <QSet>
#include <array>

namespace {

// The first three words give the lengths of the first three objects; the rest of the
// input is "/#STRINGS". Each object is copied so that a read past its end is caught.
std::array<QByteArray, 4> split(QByteArrayView input) {
    std::array<QByteArray, 4> objects;
    qsizetype at = 6;
    for (std::size_t i = 0; i < 3; ++i) {
        const qsizetype wanted = vesk::chm::readWord(input, 2 * qsizetype(i)).value_or(0);
        const qsizetype length =
            qBound(qsizetype(0), wanted, qMax(qsizetype(0), input.size() - at));
        objects[i] = input.sliced(qMin(at, input.size()), length).toByteArray();
        at += length;
    }
    objects[3] = input.sliced(qMin(at, input.size())).toByteArray();
    return objects;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::array<QByteArray, 4> objects = split(vesk::fuzz::fuzzBytes(data, size));
    const QList<vesk::chm::SitemapEntry> entries = vesk::chm::parseTopicsTable(
        {objects[0], objects[1], objects[2], objects[3]}, "windows-1250");
    VESK_FUZZ_CHECK(entries.size() <= objects[0].size() / 16);
    QSet<QString> pages;
    for (const vesk::chm::SitemapEntry& entry : entries) {
        VESK_FUZZ_CHECK(entry.level == 0 && !entry.name.isEmpty() && entry.topics.size() == 1);
        const QString& path = entry.topics.front().target.path;
        vesk::fuzz::checkArchivePath(path);
        VESK_FUZZ_CHECK(!pages.contains(path.toCaseFolded()));
        pages.insert(path.toCaseFolded());
    }
    const QStringList listed = vesk::chm::topicTablePaths(
        {objects[0], objects[1], objects[2], objects[3]}, "windows-1250");
    VESK_FUZZ_CHECK(listed.size() <= objects[1].size() / 12);
    QSet<QString> seen;
    for (const QString& path : listed) {
        vesk::fuzz::checkArchivePath(path);
        VESK_FUZZ_CHECK(!seen.contains(path.toCaseFolded()));
        seen.insert(path.toCaseFolded());
    }
    return 0;
}
