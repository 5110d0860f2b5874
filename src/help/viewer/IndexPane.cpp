/*
 * Shows index entries as a sorted tree that a text box narrows. setEntries fills the tree, sorts
 * it, expands it and filters it, in that order; after that, typing only hides and shows items and
 * never rebuilds them. Filtering also makes the first visible item current, which is what Enter in
 * the box then chooses. A chosen item either emits its page or, having none, writes its "See Also"
 * text into the box, which filters again.
 */
#include "IndexPane.h"

#include "SitemapTree.h"
#include "help/chm/CroatianOrder.h"
#include "help/chm/SearchText.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

namespace vesk {
namespace {

// Whether one of the keyword's words starts with the (folded) text: "pro" finds
// "glavni projekt".
bool keywordMatches(const QString& keyword, const QString& folded) {
    // An empty text is found at position 0 and so matches every keyword. In "glavni projekt",
    // "pro" is found at 7 after a space and matches; "jekt" is found at 10 after a letter, so the
    // loop looks further and ends with no match.
    const QString text = chm::foldForSearch(keyword);
    for (qsizetype at = text.indexOf(folded); at >= 0; at = text.indexOf(folded, at + 1)) {
        if (at == 0 || !text[at - 1].isLetterOrNumber())
            return true;
    }
    return false;
}

// Whether the item or one of its sub-keywords matches; hides what does not. Topic
// items (the pages of a keyword with several) follow their keyword.
bool filterItem(QTreeWidgetItem& item, const QString& folded, bool keywordMatched) {
    const bool isTopic = item.data(0, TopicItemRole).toBool();
    const bool matches =
        isTopic ? keywordMatched : keywordMatched || keywordMatches(item.text(0), folded);
    // The recursive call stands left of the || so that it runs for each child. The other way
    // round, the first match would skip the later siblings and leave them hidden or shown as the
    // previous filter had them.
    bool childMatches = false;
    for (int i = 0; i < item.childCount(); ++i)
        childMatches = filterItem(*item.child(i), folded, matches) || childMatches;
    // An item that does not match stays visible above a matching child, since a hidden parent
    // would hide the child too.
    item.setHidden(!matches && !childMatches);
    return matches || childMatches;
}

bool keywordLess(const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return chm::croatianLess(a->text(0), b->text(0));
}

// Keywords and sub-keywords in Croatian alphabetical order; a keyword's pages keep
// the index's order, before its sub-keywords.
void sortKeywords(QList<QTreeWidgetItem*>& items) {
    // The partition moves topic items to the front and returns where the keywords begin, so the
    // sort below leaves the topics alone. Both steps are stable: keywords that compare equal keep
    // the index's order.
    const auto keywords =
        std::stable_partition(items.begin(), items.end(), [](const QTreeWidgetItem* item) {
            return item->data(0, TopicItemRole).toBool();
        });
    std::stable_sort(keywords, items.end(), keywordLess);
    for (QTreeWidgetItem* item : items) {
        // The children are detached, sorted as a list by the same rules and put back, level by
        // level.
        QList<QTreeWidgetItem*> children = item->takeChildren();
        sortKeywords(children);
        item->addChildren(children);
    }
}

void sortKeywords(QTreeWidget& tree) {
    QList<QTreeWidgetItem*> items;
    while (tree.topLevelItemCount() > 0)
        items.append(tree.takeTopLevelItem(0));
    sortKeywords(items);
    tree.addTopLevelItems(items);
}

} // namespace

IndexPane::IndexPane(QWidget* parent)
    : QWidget(parent)
    , m_filter(new QLineEdit(this))
    , m_keywords(new QTreeWidget(this)) {
    m_filter->setPlaceholderText(QStringLiteral("Upišite ključnu riječ"));
    m_filter->setClearButtonEnabled(true);
    m_keywords->setHeaderHidden(true);
    m_keywords->setUniformRowHeights(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_filter);
    layout->addWidget(m_keywords);

    // textChanged also fires for setText, so a "See Also" target written by choose filters the
    // tree like typed text.
    connect(m_filter, &QLineEdit::textChanged, this, &IndexPane::applyFilter);
    connect(m_filter, &QLineEdit::returnPressed, this, &IndexPane::chooseCurrent);
    connect(m_keywords, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { choose(item); });
    connect(m_keywords, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { choose(item); });
    setFocusProxy(m_filter);
}

void IndexPane::setEntries(const QList<chm::SitemapEntry>& entries) {
    fillSitemapTree(*m_keywords, entries, true);
    sortKeywords(*m_keywords);
    // Expanding comes after sorting, because items taken out of the tree lose their expanded
    // state.
    m_keywords->expandAll();
    // New items start visible, so text still in the box has to be applied to them.
    applyFilter(m_filter->text());
}

QStringList IndexPane::visibleKeywords() const {
    QStringList shown;
    for (QTreeWidgetItemIterator it(m_keywords, QTreeWidgetItemIterator::NotHidden); *it; ++it)
        shown.append((*it)->text(0));
    return shown;
}

void IndexPane::applyFilter(const QString& text) {
    // Spaces at the ends are dropped and inner runs become one, so "pro " filters as "pro" and a
    // box of blanks shows everything.
    const QString folded = chm::foldForSearch(text.simplified());
    for (int i = 0; i < m_keywords->topLevelItemCount(); ++i)
        filterItem(*m_keywords->topLevelItem(i), folded, false);
    QTreeWidgetItemIterator first(m_keywords, QTreeWidgetItemIterator::NotHidden);
    // With nothing visible the iterator yields null, which clears the current item; choose then
    // ignores Enter.
    m_keywords->setCurrentItem(*first);
}

void IndexPane::chooseCurrent() {
    choose(m_keywords->currentItem());
}

void IndexPane::choose(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString seeAlso = item->data(0, SeeAlsoRole).toString();
    // A page takes precedence over "See Also"; an item with neither does nothing.
    const chm::ArchiveTarget target = itemTarget(*item);
    if (!target.path.isEmpty())
        emit topicChosen(target);
    else if (!seeAlso.isEmpty())
        m_filter->setText(seeAlso);
}

} // namespace vesk
