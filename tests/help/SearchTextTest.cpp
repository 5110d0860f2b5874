/*
 * Checks the search from its lowest step up: folding of letters, splitting a query into terms,
 * finding terms in a text, ranking pages, and taking the readable text out of HTML. Query and page
 * text have to be folded by the same rules, or words typed without diacritics would not be found.
 * Matching goes by the beginnings of words throughout.
 */
#include "help/chm/SearchText.h"

#include "QtPrinters.h"
#include "help/chm/HtmlText.h"
#include "help/chm/PageSearch.h"

#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

TEST(SearchTextTest, FoldsCaseAndDiacriticsOneUnitForEach) {
    // Letters such as đ and Ł have no Unicode decomposition, so stripping accents alone would
    // leave them as they are. The æ stays one letter, because "ae" would make the text longer.
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Šećer ČAŠA Đurđica žuč", "secer casa durdica zuc"},
        {"Ærø Łódź naïve", "æro lodz naive"},
        {"123 A-b_C", "123 a-b_c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(foldForSearch(text), QString::fromUtf8(c.folded));
        // Equal length is what lets a position found in the folded text be used on the original
        // one.
        EXPECT_EQ(foldForSearch(text).size(), text.size());
    }
    // The literal is split because a hex escape takes in all hex digits that follow: "\x80b" would
    // swallow the b. The emoji is a surrogate pair in UTF-16, and folding must leave both halves
    // in place.
    const QString emoji = QString::fromUtf8("a\xf0\x9f\x98\x80"
                                            "b");
    EXPECT_EQ(foldForSearch(emoji), emoji);
}

TEST(SearchTextTest, MatchesWordsThatStartWithTheQuerysWords) {
    // Punctuation separates words, and a word that returns in another case is kept once, at its
    // first place.
    EXPECT_EQ(searchTerms(QString::fromUtf8("  Građevinska, DOZVOLA! dozvola ")),
              (QStringList{"gradevinska", "dozvola"}));
    EXPECT_TRUE(searchTerms(QStringLiteral(" ,.;- ")).isEmpty());

    const QString text = QString::fromUtf8("Dozvole i dozvola; predozvola, Dozv.");
    // "predozvola" holds the term but does not begin with it, and "Dozv" is shorter than the term,
    // so two of the four similar words remain.
    const QList<TextSpan> spans = termSpans(text, {QStringLiteral("dozvol")});
    QStringList words;
    for (const TextSpan& span : spans)
        words.append(text.sliced(span.start, span.length));
    EXPECT_EQ(words, (QStringList{"Dozvole", "dozvola"}));
    // The counts come in the order of the terms: "dozv" begins Dozvole, dozvola and Dozv, and "i"
    // stands once as a word.
    EXPECT_EQ(termCounts(foldForSearch(text), {QStringLiteral("dozv"), QStringLiteral("i")}),
              (QList<int>{3, 1}));
}

TEST(SearchTextTest, SearchesPagesForEveryWordMostHitsFirst) {
    PageSearch search;
    // The hits of all query words are added up: this page has nadzor twice and gradnje once, 3 in
    // all, and goes before the two pages with 2, though its title would sort after Abeceda.
    search.addPage(QStringLiteral("/a.htm"), QStringLiteral("Bez naslova"),
                   u"nadzor nadzor gradnje");
    search.addPage(QStringLiteral("/b.htm"), QStringLiteral("Abeceda"), u"nadzor gradnje");
    search.addPage(QStringLiteral("/c.htm"), QStringLiteral("Cesta"), u"nadzor gradnje");
    // Without a title, the file name without its folder is shown in its place.
    search.addPage(QStringLiteral("/d/prazna.htm"), {}, u"nista");
    auto titles = [&](const char* query) {
        QStringList found;
        for (const SearchHit& hit : search.find(QString::fromUtf8(query)))
            found.append(hit.title + u':' + QString::number(hit.count));
        return found;
    };
    EXPECT_EQ(titles("nadzor gradnje"), (QStringList{"Bez naslova:3", "Abeceda:2", "Cesta:2"}));
    // "Cesta" is the title of a page but not in its text, so words in titles do not count as hits.
    EXPECT_EQ(titles("NADZOR cesta"), QStringList{});
    EXPECT_EQ(titles("ništa"), QStringList{"prazna.htm:1"});
    EXPECT_EQ(titles(""), QStringList{});
}

TEST(HtmlTextTest, KeepsWhatAReaderSees) {
    // Inline tags join their text, so Gra and đevinska make one word, while br and table cells
    // keep words apart. A title or script that is not closed runs to the end of the page.
    const struct {
        const char* html;
        const char* title;
        const char* words; // the text, simplified
    } cases[] = {
        {"<html><head><title> Naslov &amp; drugo </title><style>p { color: red }</style></head>"
         "<body><p>Prvi<br>drugi</p><script>var lozinka;</script><!-- skriveno --></body>",
         "Naslov & drugo", "Prvi drugi"},
        {"<p><b>Gra</b>đevinska <i>dozvola</i></p>", "", "Građevinska dozvola"},
        {"<td>a</td><td>b</td>", "", "a b"},
        {"<title>Bez kraja", "Bez kraja", ""},
        {"tekst <script>bez kraja", "", "tekst"},
        {"<p>&#269;a&#353;a &lt;i&gt;</p>", "", "čaša <i>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        const PlainPage page = plainPage(QString::fromUtf8(c.html));
        EXPECT_EQ(page.title, QString::fromUtf8(c.title));
        // Runs of white space are reduced to one space first, so the exact breaks between blocks
        // are left open.
        EXPECT_EQ(page.text.simplified(), QString::fromUtf8(c.words));
    }
}

} // namespace
} // namespace vesk::chm
