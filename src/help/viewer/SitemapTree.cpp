/*
 * Turns a flat list of sitemap entries into the nested items of a tree widget and reads a page's
 * address back from an item. fillSitemapTree rebuilds the tree in one pass and stores each address
 * under the roles that itemTarget later reads, so both must use the same roles.
 */
#include "SitemapTree.h"

#include <QTreeWidget>

namespace vesk {
namespace {

void setTarget(QTreeWidgetItem& item, const chm::ArchiveTarget& target) {
    item.setData(0, PathRole, target.path);
    item.setData(0, FragmentRole, target.fragment);
}

} // namespace

void fillSitemapTree(QTreeWidget& tree, const QList<chm::SitemapEntry>& entries, bool topicItems) {
    tree.clear();
    QList<QTreeWidgetItem*> parents; // parents[level] holds the last item at that level
    for (const chm::SitemapEntry& entry : entries) {
        // Cuts the list back to the entry's ancestors. After levels 0, 1, 2, an entry of level 1
        // leaves only parents[0], its parent; level 0 leaves none, so the item goes to the top.
        parents.resize(entry.level);
        auto* item =
            parents.isEmpty() ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.name);
        item->setToolTip(0, entry.name);
        if (!entry.topics.isEmpty())
            setTarget(*item, entry.topics.front().target);
        if (!entry.seeAlso.isEmpty())
            item->setData(0, SeeAlsoRole, entry.seeAlso);
        if (topicItems && entry.topics.size() > 1) {
            // The entry's own item still keeps the first topic, so that topic is reachable from
            // both.
            for (const chm::SitemapTopic& topic : entry.topics) {
                auto* child = new QTreeWidgetItem(item);
                // An untitled topic shows the last part of its path: "a/b/page.htm" gives
                // "page.htm".
                const QString title =
                    topic.title.isEmpty() ? topic.target.path.section(u'/', -1) : topic.title;
                child->setText(0, title);
                child->setData(0, TopicItemRole, true);
                setTarget(*child, topic.target);
            }
        }
        parents.append(item);
    }
}

chm::ArchiveTarget itemTarget(const QTreeWidgetItem& item) {
    return chm::ArchiveTarget{item.data(0, PathRole).toString(),
                              item.data(0, FragmentRole).toString()};
}

} // namespace vesk
