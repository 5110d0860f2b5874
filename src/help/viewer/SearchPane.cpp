/*
 * Runs a full-text search over an index that is built on the first non-empty query and kept until
 * reset. Each search fills the list with titles that carry their page's path, and choosing one
 * emits the path with the terms of that search. The owner must call reset when the file changes,
 * or hits would still come from the old one.
 */
#include "SearchPane.h"

#include "help/chm/SearchText.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vesk {
namespace {

constexpr int kPathRole = Qt::UserRole;

} // namespace

SearchPane::SearchPane(std::function<chm::PageSearch(int& unreadable)> buildSearch, QWidget* parent)
    : QWidget(parent)
    , m_buildSearch(std::move(buildSearch))
    , m_query(new QLineEdit(this))
    , m_start(new QPushButton(QStringLiteral("&Traži"), this))
    , m_summary(new QLabel(this))
    , m_results(new QListWidget(this)) {
    m_query->setPlaceholderText(QStringLiteral("Riječi koje tražite"));
    m_query->setClearButtonEnabled(true);
    m_summary->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_query, 0, 0);
    layout->addWidget(m_start, 0, 1);
    layout->addWidget(m_summary, 1, 0, 1, 2);
    layout->addWidget(m_results, 2, 0, 1, 2);

    connect(m_query, &QLineEdit::returnPressed, this, &SearchPane::search);
    connect(m_start, &QPushButton::clicked, this, &SearchPane::search);
    connect(m_results, &QListWidget::itemClicked, this, &SearchPane::choose);
    connect(m_results, &QListWidget::itemActivated, this, &SearchPane::choose);
    setFocusProxy(m_query);
}

void SearchPane::search() {
    m_results->clear();
    // Kept for choose: the marks must fit the listed hits even if the box has been edited since.
    m_terms = chm::searchTerms(m_query->text());
    if (m_terms.isEmpty()) {
        m_summary->setText(QStringLiteral("Upišite riječi koje tražite."));
        return;
    }
    if (!m_search) {
        // Override cursors stack, so each one set needs its restore. Building reads the pages on
        // this thread, and the window does not respond meanwhile.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The count of unreadable pages is filled in only here and stays in the member, so later
        // searches repeat the note without reading again.
        m_search = m_buildSearch(m_unreadable);
        QApplication::restoreOverrideCursor();
    }
    const QList<chm::SearchHit> hits = m_search->find(m_query->text());
    for (const chm::SearchHit& hit : hits) {
        // Giving the list as parent adds the item and makes the list its owner; clear() deletes
        // it.
        auto* item = new QListWidgetItem(hit.title, m_results);
        item->setData(kPathRole, hit.path);
        // Drops the leading slash: "/folder/page.htm" is shown as "folder/page.htm".
        item->setToolTip(hit.path.mid(1));
    }
    QString summary = hits.isEmpty() ? QStringLiteral("Nijedna stranica nema sve te riječi.")
                                     : QStringLiteral("Nađeno stranica: %1").arg(hits.size());
    if (m_unreadable > 0)
        summary += QStringLiteral("\nNije moguće pročitati stranica: %1 (datoteka je oštećena).")
                       .arg(m_unreadable);
    m_summary->setText(summary);
    if (!hits.isEmpty())
        m_results->setCurrentRow(0);
}

void SearchPane::reset() {
    // An empty m_search is what makes the next search build again; the text in the query box is
    // left as it is.
    m_search.reset();
    m_unreadable = 0;
    m_terms.clear();
    m_results->clear();
    m_summary->clear();
}

void SearchPane::choose(QListWidgetItem* item) {
    if (item)
        emit hitChosen(item->data(kPathRole).toString(), m_terms);
}

} // namespace vesk
