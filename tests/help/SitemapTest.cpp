/*
 * Checks the reading of the sitemap HTML that holds a help file's contents and index, including
 * markup that is badly nested or cut off. The helpers work in opposite directions: item and entry
 * build sitemap objects from short strings, and describe turns the parsed entries back into one
 * line each, so a whole tree compares as a list of strings. Two further tests cover the limits on
 * depth and number of entries, and the decoding of character references that names and links rely
 * on.
 */
#include "help/chm/Sitemap.h"

#include "QtPrinters.h"
#include "help/chm/HtmlScanner.h"

#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

// "level name -> path#anchor" lines, the way the tests below write their expectations.
QStringList describe(const QList<SitemapEntry>& entries) {
    QStringList lines;
    for (const SitemapEntry& entry : entries) {
        QString line = QString::number(entry.level) + u' ' + entry.name;
        // A topic's own title is written only when it has one. In the keyword "projekt" the first
        // Name is the keyword and the later ones title the links after them, which gives "->
        // Prvi=/a.htm"; an entry with a single Name gives just "-> /a.htm".
        for (const SitemapTopic& topic : entry.topics)
            line += QStringLiteral(" -> ") +
                    (topic.title.isEmpty() ? QString() : topic.title + u'=') + topic.target.path +
                    (topic.target.fragment.isEmpty() ? QString() : u'#' + topic.target.fragment);
        if (!entry.seeAlso.isEmpty())
            line += QStringLiteral(" see ") + entry.seeAlso;
        lines.append(line);
    }
    return lines;
}

// The li is left open, as its end tag is optional in HTML; the levels come from the ul tags around
// it.
QString item(const char* params) {
    return QStringLiteral("<li><object type=\"text/sitemap\">") + QString::fromUtf8(params) +
           QStringLiteral("</object>");
}

QString entry(const char* name, const char* local) {
    // Both values are filled in by one arg call, so a % sign and digit inside a name is not taken
    // for a second placeholder. Nothing is escaped, which lets the cases pass character references
    // such as &amp; through to the parser. The temporary UTF-8 bytes live until item has returned.
    return item((QStringLiteral("<param name=\"Name\" value=\"%1\"><param name=\"Local\" "
                                "value=\"%2\">")
                     .arg(QString::fromUtf8(name), QString::fromUtf8(local)))
                    .toUtf8()
                    .constData());
}

TEST(SitemapTest, ReadsTheTreeByItsLists) {
    // The level counts steps between entries, not ul tags. After A at level 0, three opened lists
    // put B at level 1 and not 3; a first entry three lists deep is at 0; and closing tags beyond
    // the opened ones do not push the level below 0.
    const struct {
        const char* name;
        QString html;
        // An empty list means that no entry survives, as when the object has no name or is of
        // another type. A link that climbs out of the archive or names a scheme only loses its
        // topic, so its entry still gives a line such as "0 Van". An object cut off before its end
        // tag keeps the parameters read so far.
        QStringList expected;
    } cases[] = {
        {"nested lists",
         "<ul>" + entry("A", "a.htm") + "<ul>" + entry("B", "b.htm") + "<ul>" +
             entry("C", "c.htm") + "</ul></ul>" + entry("D", "d.htm") + "</ul>",
         {"0 A -> /a.htm", "1 B -> /b.htm", "2 C -> /c.htm", "0 D -> /d.htm"}},
        {"a list opened twice goes one level down only",
         "<ul>" + entry("A", "a.htm") + "<ul><ul><ul>" + entry("B", "b.htm") +
             "</ul></ul></ul></ul>",
         {"0 A -> /a.htm", "1 B -> /b.htm"}},
        {"the first entry deep down is at the top",
         "<ul><ul><ul>" + entry("A", "a.htm") + "</ul></ul></ul>",
         {"0 A -> /a.htm"}},
        {"more closing than opening tags",
         "</ul></ul><ul>" + entry("A", "a.htm") + "</ul></ul></ul>" + entry("B", "b.htm"),
         {"0 A -> /a.htm", "0 B -> /b.htm"}},
        {"tags and names in any case, values unquoted",
         "<UL><LI><OBJECT TYPE=\"Text/Sitemap\"><PARAM NAME=name VALUE=Veliko><Param Name=LOCAL "
         "Value=Veliko.HTM></OBJECT></UL>",
         {"0 Veliko -> /Veliko.HTM"}},
        {"a heading without a page",
         "<ul>" + item(R"(<param name="Name" value="Teme">)") + "</ul>",
         {"0 Teme"}},
        {"references in names and links",
         "<ul>" + entry("&Scaron;e&#263;er &amp; sol&#x21;", "a&amp;b.htm") + "</ul>",
         {"0 Šećer & sol! -> /a&b.htm"}},
        {"an index keyword of two topics and a see-also",
         "<ul>" +
             item("<param name=\"Name\" value=\"projekt\"><param name=\"Name\" value=\"Prvi\">"
                  "<param name=\"Local\" value=\"a.htm\"><param name=\"Name\" value=\"Drugi\">"
                  "<param name=\"Local\" value=\"b.htm#x\">") +
             item("<param name=\"Name\" value=\"nacrt\"><param name=\"See Also\" "
                  "value=\"projekt\">") +
             "</ul>",
         {"0 projekt -> Prvi=/a.htm -> Drugi=/b.htm#x", "0 nacrt see projekt"}},
        {"links that leave the archive are dropped, the entry stays",
         "<ul>" + entry("Van", "../../etc/passwd") + entry("Web", "http://example.com/") +
             entry("Skripta", "javascript:alert(1)") + "</ul>",
         {"0 Van", "0 Web", "0 Skripta"}},
        {"entries without a name, and other objects, are left out",
         "<ul>" + item(R"(<param name="Local" value="a.htm">)") +
             R"(<object type="text/site properties"><param name="Name" value="x"></object>)" +
             R"(<object><param name="Name" value="y"></object></ul>)",
         {}},
        {"comments hide entries",
         "<ul><!-- " + entry("Skriveno", "a.htm") + " -->" + entry("Vidljivo", "b.htm") + "</ul>",
         {"0 Vidljivo -> /b.htm"}},
        {"an object that is not closed ends at the next one or at the end",
         R"(<ul><li><object type="text/sitemap"><param name="Name" value="A">)" +
             entry("B", "b.htm") +
             R"(<li><object type="text/sitemap"><param name="Name" value="C")",
         {"0 A", "0 B -> /b.htm", "0 C"}},
        {"cut inside a tag",
         "<ul>" + entry("A", "a.htm") + "<li><object type=\"text/sit",
         {"0 A -> /a.htm"}},
        {"not a sitemap at all", QString::fromUtf8("<<<>>> \"' = <p <"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected;
        for (const QString& line : c.expected)
            expected.append(line);
        EXPECT_EQ(describe(parseSitemap(c.html)), expected);
    }
}

TEST(SitemapTest, KeepsDeepAndLongSitemapsWithinLimits) {
    QString deep;
    // Each round opens one more list and closes none, so without a limit the entry of round 150
    // would be at level 150.
    for (int level = 0; level < 200; ++level)
        deep += QStringLiteral("<ul>") + entry("E", "e.htm");
    const QList<SitemapEntry> deepEntries = parseSitemap(deep);
    ASSERT_EQ(deepEntries.size(), 200);
    // The entry at index kMaxSitemapLevel is the first to reach the limit by its own depth, which
    // shows that levels are not cut too early. The last entry shows that deeper ones are kept and
    // held at that level, not dropped. The limit has to stay below 200 for this index to exist.
    EXPECT_EQ(deepEntries[kMaxSitemapLevel].level, kMaxSitemapLevel);
    EXPECT_EQ(deepEntries.last().level, kMaxSitemapLevel);

    QString longList = QStringLiteral("<ul>");
    const QString one = entry("E", "e.htm");
    // Ten entries more than allowed: here, unlike with depth, the surplus is left out and the
    // result ends at exactly the limit.
    for (qsizetype i = 0; i < kMaxSitemapEntries + 10; ++i)
        longList += one;
    EXPECT_EQ(parseSitemap(longList).size(), kMaxSitemapEntries);
}

TEST(HtmlScannerTest, DecodesCharacterReferences) {
    // Numeric references work in decimal and hex, with x in either case: &#269; is č and &#x107;
    // is ć. A missing semicolon is forgiven for a number but not for a name, so "&amp " stays as
    // written. Zero, a lone surrogate and a number too large for a code point each give U+FFFD,
    // and a reference without digits is left as text.
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"a &amp; b", "a & b"},
        {"&lt;&gt;&quot;&apos;", "<>\"'"},
        {"&#269;&#x107;&#X111;", "čćđ"},
        {"&#269 bez tocke-zareza", "č bez tocke-zareza"},
        {"&#0; &#xD800; &#99999999999;", "\xef\xbf\xbd \xef\xbf\xbd \xef\xbf\xbd"},
        {"&nepoznato; &amp &", "&nepoznato; &amp &"},
        {"&#; &#x;", "&#; &#x;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeEntities(QString::fromUtf8(c.text)), QString::fromUtf8(c.decoded));
    }
}

} // namespace
} // namespace vesk::chm
