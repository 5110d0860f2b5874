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
        if (!bytes) {
            ++failed;
            continue;
        }
        const PlainPage page = plainPage(decodePage(*bytes, file.encoding()));
        search.addPage(path, page.title, page.title + u'\n' + page.text);
    }
    if (unreadable)
        *unreadable = failed;
    return search;
}

void PageSearch::addPage(const QString& path, const QString& title, QStringView text) {
    const QString shownTitle = title.isEmpty() ? path.section(u'/', -1) : title;
    m_pages.append(Page{path, shownTitle, foldForSearch(text)});
}

QList<SearchHit> PageSearch::find(QStringView query) const {
    const QStringList terms = searchTerms(query);
    QList<SearchHit> hits;
    if (terms.isEmpty())
        return hits;
    for (const Page& page : m_pages) {
        const QList<int> counts = termCounts(page.folded, terms);
        if (std::find(counts.begin(), counts.end(), 0) != counts.end())
            continue;
        int total = 0;
        for (int count : counts)
            total += count;
        hits.append(SearchHit{page.path, page.title, total});
    }
    std::stable_sort(hits.begin(), hits.end(), [&](const SearchHit& a, const SearchHit& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return croatianLess(a.title, b.title);
    });
    return hits;
}

} // namespace vesk::chm
