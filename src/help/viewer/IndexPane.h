#pragma once

#include "help/chm/Sitemap.h"

#include <QWidget>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The keyword index: a filter box above the keywords. Typing narrows the list to the
// keywords with a word that starts with the typed text (case and diacritics aside),
// with their sub-keywords; Enter or a click shows the keyword's page. A keyword of several
// topics lists them under it; a "See Also" keyword puts its target in the filter.
namespace vesk {

class IndexPane : public QWidget {
    Q_OBJECT

public:
    explicit IndexPane(QWidget* parent = nullptr);

    void setEntries(const QList<chm::SitemapEntry>& entries);

    QLineEdit* filterBox() const { return m_filter; }
    QTreeWidget* keywords() const { return m_keywords; }

    // The keywords left visible, top-level ones and sub-keywords, in order.
    QStringList visibleKeywords() const;

signals:
    void topicChosen(const chm::ArchiveTarget& target);

private:
    void applyFilter(const QString& text);
    void choose(QTreeWidgetItem* item);
    void chooseCurrent();

    QLineEdit* m_filter;
    QTreeWidget* m_keywords;
};

} // namespace vesk
