/*
 * Builds the entry list in one pass over the tags. parseSitemap hands each tag to SitemapReader,
 * which tracks the list depth and gathers the params of one object into a pending entry. The entry
 * is stored when the next object tag, opening or closing, arrives. finish() must come last: it
 * stores an entry still pending and moves the list out.
 */
#include "Sitemap.h"

#include "HtmlScanner.h"

#include <algorithm>

namespace vesk::chm {
namespace {

class SitemapReader {
public:
    void tag(const HtmlTag& tag) {
        if (tag.name == u"ul") {
            // A stray closing tag must not push the depth below 0, or the lists after it would
            // come out too shallow.
            m_listDepth = tag.closing ? qMax(0, m_listDepth - 1) : m_listDepth + 1;
        } else if (tag.name == u"object") {
            finishEntry();
            // An object of another type leaves m_inEntry false, so its params are ignored.
            m_inEntry = !tag.closing &&
                        tag.attribute(u"type").compare(u"text/sitemap", Qt::CaseInsensitive) == 0;
        } else if (tag.name == u"param" && m_inEntry && !tag.closing) {
            param(tag.attribute(u"name").trimmed(), tag.attribute(u"value"));
        }
    }

    QList<SitemapEntry> finish() {
        finishEntry();
        return std::move(m_entries);
    }

    bool full() const { return m_entries.size() >= kMaxSitemapEntries; }

private:
    void param(const QString& name, const QString& value) {
        if (name.compare(u"Name", Qt::CaseInsensitive) == 0) {
            // The first Name names the entry; a later one titles the Local that follows. Name
            // "Dozvole", Name "Uvod", Local "uvod.htm" give the entry "Dozvole" with a topic
            // titled "Uvod".
            if (m_entry.name.isEmpty())
                m_entry.name = value.simplified();
            else
                m_topicTitle = value.simplified();
        } else if (name.compare(u"Local", Qt::CaseInsensitive) == 0) {
            if (const std::optional<ArchiveTarget> target = sitemapLinkTarget(value))
                m_entry.topics.append(SitemapTopic{m_topicTitle, *target});
            // Cleared even when the link was dropped, so its title cannot pass to the next Local.
            m_topicTitle.clear();
        } else if (name.compare(u"See Also", Qt::CaseInsensitive) == 0) {
            m_entry.seeAlso = value.simplified();
        }
    }

    void finishEntry() {
        if (m_inEntry && !m_entry.name.isEmpty() && !full()) {
            // After an entry at level 0, one found at list depth 4 asks for level 3 but gets 1.
            // The first entry gets 0, as does one outside any list.
            const int deepest = m_entries.isEmpty() ? 0 : m_entries.last().level + 1;
            m_entry.level = std::clamp(m_listDepth - 1, 0, qMin(deepest, kMaxSitemapLevel));
            m_entries.append(std::move(m_entry));
        }
        // Resets the moved-from entry and also discards one that had no name.
        m_entry = SitemapEntry{};
        m_topicTitle.clear();
        m_inEntry = false;
    }

    QList<SitemapEntry> m_entries;
    SitemapEntry m_entry;
    QString m_topicTitle;
    bool m_inEntry = false;
    int m_listDepth = 0;
};

} // namespace

QList<SitemapEntry> parseSitemap(QStringView html) {
    HtmlScanner scanner(html);
    SitemapReader reader;
    for (HtmlScanner::Token token = scanner.next(); token != HtmlScanner::Token::End;
         token = scanner.next()) {
        if (token == HtmlScanner::Token::Tag)
            reader.tag(scanner.tag());
        if (reader.full())
            break;
    }
    return reader.finish();
}

} // namespace vesk::chm
