#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Full-text search over the pages of a help file, on the pages' own text (see
// SearchText.h for how words compare). The file's own full-text index is not read:
// its bit-packed format is not needed at this size and would be one more parser for
// hostile input.
namespace vesk::chm {

class ChmHelpFile;

struct SearchHit {
    QString path;  // archive path of the page
    QString title; // the page's title, else its file name
    int count = 0; // how many of its words match

    bool operator==(const SearchHit&) const = default;
};

class PageSearch {
public:
    // Every page of the file (".htm", ".html"), decoded as the viewer decodes it.
    // `unreadable` counts the pages that could not be read.
    static PageSearch fromHelpFile(ChmHelpFile& file, int* unreadable = nullptr);

    void addPage(const QString& path, const QString& title, QStringView text);
    qsizetype pageCount() const { return m_pages.size(); }

    // The pages that hold every word of the query, most matching words first, then
    // by title in Croatian order; none for a query without words.
    QList<SearchHit> find(QStringView query) const;

private:
    struct Page {
        QString path;
        QString title;
        QString folded;
    };
    QList<Page> m_pages; // in the titles' Croatian order
};

} // namespace vesk::chm
