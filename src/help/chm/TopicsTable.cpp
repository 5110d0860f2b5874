/*
 * Recovers topics and page paths by following offsets from one table to the next. parseTopicsTable
 * steps through the topic records, and topicAt resolves each one's title from the strings and its
 * page through the URL table. topicTablePaths walks the URL table directly and needs no titles.
 * The offsets come from the file, so they are checked against their buffers before use, and a
 * record that fails is skipped without ending the walk.
 */
#include "TopicsTable.h"

#include "LittleEndian.h"
#include "PageText.h"

#include <QSet>

namespace vesk::chm {
namespace {

constexpr qsizetype kTopicSize = 16;
constexpr qsizetype kUrlEntrySize = 12;
constexpr qsizetype kUrlStringHeader = 8;
constexpr quint32 kNoTitle = 0xffffffffu;

// The NUL-terminated text at `offset`; nothing when it starts or runs past the end.
std::optional<QByteArrayView> textAt(QByteArrayView bytes, quint64 offset) {
    if (offset >= quint64(bytes.size()))
        return std::nullopt;
    const QByteArrayView rest = bytes.sliced(qsizetype(offset));
    const qsizetype end = rest.indexOf('\0');
    if (end < 0)
        return std::nullopt;
    return rest.first(end);
}

// The path of the "/#URLSTR" entry at `offset`.
std::optional<ArchiveTarget> pathAt(QByteArrayView urlStrings, quint32 offset,
                                    const QByteArray& fallbackEncoding) {
    // Added in 64 bits: in 32 bits an offset of 0xfffffffc plus 8 would wrap to 4 and read some
    // other entry's text.
    const std::optional<QByteArrayView> local =
        textAt(urlStrings, quint64(offset) + kUrlStringHeader);
    if (!local)
        return std::nullopt;
    return sitemapLinkTarget(decodeUndeclared(*local, fallbackEncoding));
}

std::optional<SitemapEntry> topicAt(const TopicsObjects& objects, qsizetype at,
                                    const QByteArray& fallbackEncoding) {
    const std::optional<quint32> titleOffset = readDword(objects.topics, at + 4);
    const std::optional<quint32> urlOffset = readDword(objects.topics, at + 8);
    // The whole URL entry must fit: in a table of 24 bytes offset 12 is accepted and 13 is not.
    // This sum is 64-bit for the same reason as in pathAt.
    if (!titleOffset || !urlOffset || *titleOffset == kNoTitle ||
        quint64(*urlOffset) + kUrlEntrySize > quint64(objects.urlTable.size()))
        return std::nullopt;
    const std::optional<quint32> stringOffset =
        readDword(objects.urlTable, qsizetype(*urlOffset) + 8);
    if (!stringOffset)
        return std::nullopt;
    const std::optional<QByteArrayView> title = textAt(objects.strings, *titleOffset);
    if (!title)
        return std::nullopt;
    const QString name = decodeUndeclared(*title, fallbackEncoding).simplified();
    const std::optional<ArchiveTarget> target =
        pathAt(objects.urlStrings, *stringOffset, fallbackEncoding);
    // A title of nothing but spaces is empty after simplified() and drops the topic.
    if (name.isEmpty() || !target)
        return std::nullopt;
    // The title becomes the entry's name; the topic's own title stays empty, as in entries read
    // from the contents.
    return SitemapEntry{0, name, {SitemapTopic{{}, *target}}, {}};
}

} // namespace

QList<SitemapEntry> parseTopicsTable(const TopicsObjects& objects,
                                     const QByteArray& fallbackEncoding) {
    QList<SitemapEntry> entries;
    QSet<QString> paths;
    // An incomplete record at the end is ignored: 40 bytes hold the records at 0 and 16. The limit
    // counts the entries kept, not the records read.
    for (qsizetype at = 0;
         at + kTopicSize <= objects.topics.size() && entries.size() < kMaxSitemapEntries;
         at += kTopicSize) {
        std::optional<SitemapEntry> entry = topicAt(objects, at, fallbackEncoding);
        if (!entry)
            continue;
        // The fragment is left out of the key, so two anchors in one page count as the same page.
        // topicAt gives every entry exactly one topic, which front() relies on.
        const QString path = entry->topics.front().target.path.toCaseFolded();
        if (paths.contains(path))
            continue;
        paths.insert(path);
        entries.append(std::move(*entry));
    }
    return entries;
}

QStringList topicTablePaths(const TopicsObjects& objects, const QByteArray& fallbackEncoding) {
    QStringList paths;
    QSet<QString> seen;
    for (qsizetype at = 0; at + kUrlEntrySize <= objects.urlTable.size(); at += kUrlEntrySize) {
        // The loop bound guarantees 12 bytes from at, so the four at at + 8 are there and the
        // result can be dereferenced without a check.
        const std::optional<ArchiveTarget> target =
            pathAt(objects.urlStrings, *readDword(objects.urlTable, at + 8), fallbackEncoding);
        if (!target || seen.contains(target->path.toCaseFolded()))
            continue;
        seen.insert(target->path.toCaseFolded());
        // The list keeps the table's spelling; only the key in seen is case-folded.
        paths.append(target->path);
    }
    return paths;
}

} // namespace vesk::chm
