#include "PageSearch.h"

#include "ChmHelpFile.h"
#include "CroatianOrder.h"
#include "HtmlText.h"
#include "PageText.h"
#include "SearchText.h"

#include <algorithm>

namespace vesk::chm {

PageSearch PageSearch::fromHelpFile(ChmHelpFile& file, int* unreadable) {
    PageSearch search;
    int failed = 0;
    for (const QString& path : file.pagePaths()) {
        const std::optional<QByteArray> bytes = file.readObject(path);
        // An unreadable page is counted and skipped, so one bad object does not cost the whole
        // search.
        if (!bytes) {
            ++failed;
            continue;
        }
        const PlainPage page = plainPage(decodePage(*bytes, file.encoding()));
        // The title is searched along with the text; the line break keeps its last word from
        // joining the first word of the page.
        search.addPage(path, page.title, page.title + u'\n' + page.text);
    }
    if (unreadable)
        *unreadable = failed;
    return search;
}

void PageSearch::addPage(const QString& path, const QString& title, QStringView text) {
    const QString shownTitle = title.isEmpty() ? path.section(u'/', -1) : title;
    // Kept in the titles' Croatian order (pages of one title in the order added), so that a
    // search orders its hits by their counts alone: comparing titles in that order is the
    // dearest part of a search that finds most pages.
    const auto at = std::upper_bound(
        m_pages.begin(), m_pages.end(), shownTitle,
        [](const QString& a, const Page& page) { return croatianLess(a, page.title); });
    m_pages.insert(at, Page{path, shownTitle, foldForSearch(text)});
}

QList<SearchHit> PageSearch::find(QStringView query) const {
    const QStringList terms = searchTerms(query);
    QList<SearchHit> hits;
    if (terms.isEmpty())
        return hits;
    for (const Page& page : m_pages) {
        // A page without one of the words is left at that word.
        int total = 0;
        for (const QString& term : terms) {
            const int count = wordsStartingWith(page.folded, term);
            if (count == 0) {
                total = 0;
                break;
            }
            total += count;
        }
        if (total > 0)
            hits.append(SearchHit{page.path, page.title, total});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.count > b.count; });
    return hits;
}

} // namespace vesk::chm
