#pragma once

#include "help/chm/Sitemap.h"

#include <QList>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// Sitemap entries as the items of a tree widget: each item keeps its entry's first
// topic (PathRole: path, FragmentRole: anchor) and, for an index entry, its
// "See Also" keyword (SeeAlsoRole).
namespace vesk {

enum SitemapRole {
    PathRole = Qt::UserRole,
    FragmentRole,
    SeeAlsoRole,
    TopicItemRole, // true on the child items that list a keyword's topics
};

// Fills the tree with the entries, nested by their levels. With `topicItems`, an
// entry of several topics gets one child item for each, named by the topic's title.
void fillSitemapTree(QTreeWidget& tree, const QList<chm::SitemapEntry>& entries, bool topicItems);

chm::ArchiveTarget itemTarget(const QTreeWidgetItem& item);

} // namespace vesk
