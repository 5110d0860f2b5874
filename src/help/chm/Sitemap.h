#pragma once

#include "ArchivePath.h"

#include <QList>
#include <QString>
#include <QStringView>

// The contents (".hhc") and keyword index (".hhk") of a compiled help file: HTML
// lists of <object type="text/sitemap"> with <param name=... value=...>.
namespace vesk::chm {

struct SitemapTopic {
    QString title; // the topic's own name in an index entry; empty in the contents
    ArchiveTarget target;

    bool operator==(const SitemapTopic&) const = default;
};

// One line of the tree, in document order. `level` is 0 at the top and at most one
// more than the entry before (and kMaxSitemapLevel at most), so the entries build a
// tree as they come.
struct SitemapEntry {
    int level = 0;
    QString name;
    QList<SitemapTopic> topics; // where it leads; empty for a heading or a "See Also"
    QString seeAlso;            // an index entry that only points to another keyword

    bool operator==(const SitemapEntry&) const = default;
};

constexpr int kMaxSitemapLevel = 32;
constexpr qsizetype kMaxSitemapEntries = 100000;

// Entries without a name are dropped, links that leave the archive or name another
// scheme are dropped from their entry, and entries past kMaxSitemapEntries are not read.
QList<SitemapEntry> parseSitemap(QStringView html);

} // namespace vesk::chm
