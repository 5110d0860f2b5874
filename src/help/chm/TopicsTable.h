#pragma once

#include "Sitemap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// The topics table a compiler writes beside the sitemaps: "/#TOPICS" holds 16-byte
// entries {contents offset, title offset into "/#STRINGS" (0xffffffff: none), offset
// into "/#URLTBL", two flags}; a "/#URLTBL" entry at that offset is {hash, topic
// number, offset into "/#URLSTR"}; a "/#URLSTR" entry is {URL offset, frame offset},
// then the topic's path relative to the root, NUL-terminated.
namespace vesk::chm {

struct TopicsObjects {
    QByteArrayView topics;
    QByteArrayView urlTable;
    QByteArrayView urlStrings;
    QByteArrayView strings;
};

// The topics that have a title and a path inside the archive, in table order, as
// contents entries at level 0, one for each page (the first: compilers add the index's
// keywords as further topics of the same pages). Titles are read as undeclared text in
// `fallbackEncoding`. A damaged entry is left out; the rest are read.
QList<SitemapEntry> parseTopicsTable(const TopicsObjects& objects,
                                     const QByteArray& fallbackEncoding);

// Every page path "/#URLTBL" names, in table order, each once; the compilers list
// every page they compiled there. Paths that leave the archive are left out.
QStringList topicTablePaths(const TopicsObjects& objects, const QByteArray& fallbackEncoding);

} // namespace vesk::chm
