#pragma once

#include "help/chm/Sitemap.h"

#include <QHash>
#include <QTreeWidget>

// The file's table of contents beside the page. A click or Enter on an entry shows
// its page; the entry of the page shown is kept selected.
namespace vesk {

class ContentsPane : public QTreeWidget {
    Q_OBJECT

public:
    explicit ContentsPane(QWidget* parent = nullptr);

    void setEntries(const QList<chm::SitemapEntry>& entries);

    // Selects the entry of that page (its anchor too when an entry has it) and opens
    // the branches above it; selects nothing when no entry shows the page.
    void followPage(const chm::ArchiveTarget& shown);

signals:
    void topicChosen(const chm::ArchiveTarget& target);

private:
    void choose(QTreeWidgetItem* item);

    QHash<QString, QTreeWidgetItem*> m_byPath;   // folded path -> first entry
    QHash<QString, QTreeWidgetItem*> m_byAnchor; // folded path#anchor -> first entry
};

} // namespace vesk
