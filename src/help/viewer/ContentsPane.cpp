/*
 * Shows the contents tree and keeps it in step with the page. setEntries fills the tree and
 * indexes its items by page and by page with anchor; followPage uses those indexes to select the
 * item of a shown page, and choose reports the user's pick through topicChosen. The indexes hold
 * pointers to the tree's items, so they must be rebuilt whenever the tree is refilled.
 */
#include "ContentsPane.h"

#include "SitemapTree.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

namespace vesk {
namespace {

QString pathKey(const QString& path) {
    return path.toCaseFolded();
}

} // namespace

ContentsPane::ContentsPane(QWidget* parent)
    : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { choose(item); });
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { choose(item); });
}

void ContentsPane::setEntries(const QList<chm::SitemapEntry>& entries) {
    fillSitemapTree(*this, entries, false);
    m_byPath.clear();
    m_byAnchor.clear();
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const chm::ArchiveTarget target = itemTarget(**it);
        if (target.path.isEmpty())
            continue;
        // value() returns the item already stored, if there is one, so a second entry for the same
        // page writes the first one back.
        m_byPath.insert(pathKey(target.path), m_byPath.value(pathKey(target.path), *it));
        // Only the path is folded; anchors stay case-sensitive.
        const QString anchorKey = pathKey(target.path) + u'#' + target.fragment;
        m_byAnchor.insert(anchorKey, m_byAnchor.value(anchorKey, *it));
    }
}

void ContentsPane::followPage(const chm::ArchiveTarget& shown) {
    const QString key = pathKey(shown.path);
    // An entry for the exact anchor is preferred; failing that, the first entry of the page is
    // taken.
    QTreeWidgetItem* item = m_byAnchor.value(key + u'#' + shown.fragment);
    if (!item)
        item = m_byPath.value(key);
    // The page is already shown, so moving the selection must not emit the pane's signals as if
    // the user had done it.
    const QSignalBlocker blocker(this);
    if (!item) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
}

void ContentsPane::choose(QTreeWidgetItem* item) {
    if (!item)
        return;
    const chm::ArchiveTarget target = itemTarget(*item);
    // A heading leads to no page, so choosing it opens or closes its branch.
    if (target.path.isEmpty()) {
        item->setExpanded(!item->isExpanded());
        return;
    }
    emit topicChosen(target);
}

} // namespace vesk
