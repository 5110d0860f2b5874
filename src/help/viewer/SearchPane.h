#pragma once

#include "help/chm/PageSearch.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Full-text search: the words, then the pages that hold all of them, by title. The
// pages are read once, at the first search.
namespace vesk {

class SearchPane : public QWidget {
    Q_OBJECT

public:
    // `buildSearch` reads the pages; it is called at the first search only.
    explicit SearchPane(std::function<chm::PageSearch(int& unreadable)> buildSearch,
                        QWidget* parent = nullptr);

    QLineEdit* queryBox() const { return m_query; }
    QListWidget* results() const { return m_results; }
    QLabel* summary() const { return m_summary; }

    // Searches for the words in the query box and lists the pages found.
    void search();

    // Forgets the pages read and the pages found, for another file.
    void reset();

signals:
    // A listed page was chosen; `terms` are the folded words to mark on it.
    void hitChosen(const QString& path, const QStringList& terms);

private:
    void choose(QListWidgetItem* item);

    std::function<chm::PageSearch(int&)> m_buildSearch;
    std::optional<chm::PageSearch> m_search;
    int m_unreadable = 0;
    QStringList m_terms;
    QLineEdit* m_query;
    QPushButton* m_start;
    QLabel* m_summary;
    QListWidget* m_results;
};

} // namespace vesk
