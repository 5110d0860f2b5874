/*
 * Tests the text handling under the help search on strings written in the code, with no window or
 * help file. Query and page are compared in folded form, without case and diacritics and with "dj"
 * as "đ", while the spans found are given in positions of the text as written. On top of that come
 * the search across pages, the Croatian sorting order and the reduction of HTML to the title and
 * text that are searched.
 */
#include "help/chm/SearchText.h"

#include "QtPrinters.h"
#include "help/chm/CroatianOrder.h"
#include "help/chm/HtmlText.h"
#include "help/chm/PageSearch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

TEST(SearchTextTest, FoldsCaseAndDiacriticsOneUnitForEach) {
    // "Đ", "Ł" and "ø" have no decomposition in Unicode, so removing combining marks alone would
    // leave them as they are. "Æ" only becomes lower case: writing it as "ae" would make the text
    // longer.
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
        // Holds for texts without "dj"; that pair folds to a single "d", as the next test shows.
        EXPECT_EQ(foldForSearch(text).size(), text.size());
    }
    // The emoji takes two UTF-16 units, and both must come through unchanged. The literal is split
    // because "b" is a hex digit and would be read as part of the escape before it.
    const QString emoji = QString::fromUtf8("a\xf0\x9f\x98\x80"
                                            "b");
    EXPECT_EQ(foldForSearch(emoji), emoji);
}

TEST(SearchTextTest, DjIsWrittenForDjeAndSpansKeepTheTextsPositions) {
    // "Odjel" becomes "odel" although its d and j are separate letters. This does no harm to a
    // match, since the query is folded in the same way.
    EXPECT_EQ(foldForSearch(QString::fromUtf8("Đakovo DJAKOVO djakovo Odjel")),
              QStringLiteral("dakovo dakovo dakovo odel"));
    const FoldedText folded = foldWithOrigins(u"Dj-a");
    EXPECT_EQ(folded.text, QStringLiteral("d-a"));
    // For each folded character, the position where it starts in the text. The "d" stands for
    // positions 0 and 1, so the "-" after it has the origin 2.
    EXPECT_EQ(folded.origins, (QList<qsizetype>{0, 2, 3}));

    const QString text = QString::fromUtf8("U Đakovu, pa Djakovo.");
    QStringList words;
    // The term is only the start of the word, but the span covers all of it: "djakov" gives
    // "Đakovu".
    for (const TextSpan& span : termSpans(text, searchTerms(u"djakov")))
        words.append(text.sliced(span.start, span.length));
    EXPECT_EQ(words, (QStringList{QString::fromUtf8("Đakovu"), "Djakovo"}));
}

TEST(SearchTextTest, FindsOnThePageAsTheSearchComparesBothWays) {
    // "Čišćenja" starts at 0, "ciscenja" at 11, "Djakovo" at 21 and "Đakovo" at 30. A forward
    // search from 11 accepts the hit that starts there; a backward search from 11 passes it over
    // and finds the one at 0.
    const QString page = QString::fromUtf8("Čišćenja i ciscenja; Djakovo, Đakovo.");
    const struct {
        const char* needle;
        qsizetype from;
        bool backward;
        const char* found; // empty: none
    } cases[] = {
        {"ciscenja", 0, false, "Čišćenja"},
        {"ciscenja", 1, false, "ciscenja"},
        {"ČIŠĆ", 11, false, "cisc"},
        {"ČIŠĆ", 11, true, "Čišć"},
        {"ciscenja", 11, true, "Čišćenja"},
        {"đakovo", 0, false, "Djakovo"},
        {"djakovo", 23, false, "Đakovo"},
        {"a i c", 0, false, "a i c"},
        {"", 0, false, ""},
        {"nema", 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needle);
        const std::optional<TextSpan> span =
            findFolded(page, QString::fromUtf8(c.needle), c.from, c.backward);
        EXPECT_EQ(span ? page.sliced(span->start, span->length) : QString(),
                  QString::fromUtf8(c.found));
    }
}

TEST(SearchTextTest, MatchesWordsThatStartWithTheQuerysWords) {
    // Punctuation and spaces separate the terms, and a word given twice, in whatever case, is kept
    // once at its first place.
    EXPECT_EQ(searchTerms(QString::fromUtf8("  Građevinska, DOZVOLA! dozvola ")),
              (QStringList{"gradevinska", "dozvola"}));
    EXPECT_TRUE(searchTerms(QStringLiteral(" ,.;- ")).isEmpty());

    const QString text = QString::fromUtf8("Dozvole i dozvola; predozvola, Dozv.");
    const QList<TextSpan> spans = termSpans(text, {QStringLiteral("dozvol")});
    QStringList words;
    for (const TextSpan& span : spans)
        words.append(text.sliced(span.start, span.length));
    // "predozvola" has the term only inside the word, and "Dozv" is shorter than the term, so
    // neither is found.
    EXPECT_EQ(words, (QStringList{"Dozvole", "dozvola"}));
    // termCounts gets text that is already folded, while termSpans takes it as written. "dozv"
    // starts three words, "Dozvole", "dozvola" and "Dozv", and the counts come in the order of the
    // terms.
    EXPECT_EQ(termCounts(foldForSearch(text), {QStringLiteral("dozv"), QStringLiteral("i")}),
              (QList<int>{3, 1}));
}

TEST(SearchTextTest, SearchesPagesForEveryWordMostHitsFirst) {
    PageSearch search;
    search.addPage(QStringLiteral("/a.htm"), QStringLiteral("Bez naslova"),
                   u"nadzor nadzor gradnje");
    search.addPage(QStringLiteral("/b.htm"), QStringLiteral("Abeceda"), u"nadzor gradnje");
    search.addPage(QStringLiteral("/c.htm"), QStringLiteral("Cesta"), u"nadzor gradnje");
    search.addPage(QStringLiteral("/d/prazna.htm"), {}, u"nista");
    auto titles = [&](const char* query) {
        QStringList found;
        for (const SearchHit& hit : search.find(QString::fromUtf8(query)))
            found.append(hit.title + u':' + QString::number(hit.count));
        return found;
    };
    // The count is the sum over all the words of the query: two of "nadzor" and one of "gradnje"
    // make 3 for the first page.
    EXPECT_EQ(titles("nadzor gradnje"), (QStringList{"Bez naslova:3", "Abeceda:2", "Cesta:2"}));
    // Every word must occur in the page's text. "Cesta" is only a title here, so it does not
    // count.
    EXPECT_EQ(titles("NADZOR cesta"), QStringList{});
    // A page without a title is listed by its file name, without the folder.
    EXPECT_EQ(titles("ništa"), QStringList{"prazna.htm:1"});
    EXPECT_EQ(titles(""), QStringList{});
}

TEST(CroatianOrderTest, SortsTheAlphabetWithItsDigraphs) {
    // Capitals and small letters are mixed on purpose, as case must not decide between different
    // words. "nj" follows all of "n", so "njiva" comes after "Nuna", and "é" sorts as "e".
    const QStringList sorted =
        QString::fromUtf8("1. faza|Adresa|azil|cesta|Čakovec|čep|ćup|dizalo|Dubrovnik|"
                          "džep|Đakovo|e-pošta|ékran|Ela|ezop|lokal|lubanja|ljestve|"
                          "nož|Nuna|njiva|sat|Šibenik|šibica|tok|zub|Žminj|žuč")
            .split(u'|');
    QStringList shuffled = sorted;
    // A fixed disorder instead of a random one, so that a failure can be repeated.
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[3], shuffled[17]);
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const QString& a, const QString& b) { return croatianLess(a, b); });
    EXPECT_EQ(shuffled, sorted);

    // Case only breaks a tie, lower case first; a text is never before itself.
    EXPECT_TRUE(croatianLess(u"šećer", QString::fromUtf8("Šećer")));
    EXPECT_FALSE(croatianLess(QString::fromUtf8("Šećer"), u"šećer"));
    // The shorter text comes first although its capital would put it second: case is looked at
    // only when the letters are otherwise equal.
    EXPECT_TRUE(croatianLess(QString::fromUtf8("Šećer"), QString::fromUtf8("šećer i sol")));
    // std::stable_sort needs a strict order, in which equal texts are not before each other.
    EXPECT_FALSE(croatianLess(u"nadzor", u"nadzor"));
}

TEST(HtmlTextTest, KeepsWhatAReaderSees) {
    // The title is kept out of the text, and scripts, styles and comments are dropped. "<b>" does
    // not split a word, while "<br>" and a new table cell do. A title or script left open runs to
    // the end of the input.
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
        EXPECT_EQ(page.text.simplified(), QString::fromUtf8(c.words));
    }
}

} // namespace
} // namespace vesk::chm
