/*
 * Finds the archive file for a topic by comparing path components from the end backwards.
 * archivePathByTail splits the topic once, then ranks each archive path by what sharedTail counts
 * and keeps the best.
 */
#include "TopicTail.h"

#include "ArchivePath.h"

#include <algorithm>
#include <tuple>

namespace vesk::chm {
namespace {

QStringList topicComponents(QStringView topicPath) {
    QString path = topicPath.toString();
    // Both separators are treated alike, so "C:\Pomoc\.\prva.htm" gives "C:", "Pomoc" and
    // "prva.htm".
    path.replace(u'\\', u'/');
    QStringList components;
    for (QStringView part : QStringView(path).split(u'/', Qt::SkipEmptyParts)) {
        if (part != u".")
            components.append(part.toString());
    }
    return components;
}

qsizetype sharedTail(const QStringList& topic, const QStringList& file) {
    qsizetype shared = 0;
    while (shared < topic.size() && shared < file.size() &&
           topic[topic.size() - 1 - shared].compare(file[file.size() - 1 - shared],
                                                    Qt::CaseInsensitive) == 0)
        ++shared;
    return shared;
}

} // namespace

std::optional<QString> archivePathByTail(QStringView topicPath, const QStringList& archivePaths) {
    const QStringList topic = topicComponents(topicPath);
    // Larger is better: shared components, a whole match, fewer components.
    using Rank = std::tuple<qsizetype, bool, qsizetype>;
    std::optional<Rank> bestRank;
    std::optional<QString> best;
    for (const QString& path : archivePaths) {
        if (normalizeArchivePath(path) != path)
            continue;
        const QStringList file = path.mid(1).split(u'/');
        const qsizetype shared = sharedTail(topic, file);
        if (shared == 0)
            continue;
        // The size is negated so that a shorter path ranks higher. For the topic
        // "x/teme/prva.htm", "/teme/prva.htm" ranks {2, true, -2} and beats "/pomoc/teme/prva.htm"
        // with {2, false, -3}.
        const Rank rank{shared, shared == file.size(), -file.size()};
        // The path comparison settles equal ranks, so the result does not depend on the order of
        // the list.
        if (!bestRank || rank > *bestRank || (rank == *bestRank && path < *best)) {
            bestRank = rank;
            best = path;
        }
    }
    return best;
}

} // namespace vesk::chm
