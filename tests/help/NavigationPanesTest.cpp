/*
 * Works a real HelpWindow with mouse and keys and checks that the contents, index and search
 * panes, the context ids and the page shown agree. Input goes to a pane, the pane moves the
 * browser, and the tests read the result back through shown, from the browser's source, and
 * currentEntry, from the tree. Tests on the compiled file start with VESK_REQUIRE_COMPILED_HELP
 * and open windows of their own. One test fills an IndexPane by hand without a window, and the
 * last one uses the program's manual.
 */
#include "CompiledHelp.h"
#include "OpenHelpWindow.h"
#include "QtPrinters.h"
#include "help/chm/SearchText.h"
#include "help/viewer/ContentsPane.h"
#include "help/viewer/HelpWindow.h"
#include "help/viewer/IndexPane.h"
#include "help/viewer/SearchPane.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

// The contents, index and search panes and the context ids, on the help file chmcmd
// builds and on the program's own manual.
namespace vesk {
namespace {

// Gives the path and, if there is one, "#" and the fragment, as in "/teme/druga.htm#kraj", so that
// two entries on the same page can be told apart. The scheme of the address is left out.
QString shown(const HelpWindow& window) {
    const QUrl source = window.browser()->source();
    return source.path() + (source.hasFragment() ? u'#' + source.fragment() : QString());
}

// With no current item the result is an empty string, which fails a comparison with a real entry
// instead of crashing.
QString currentEntry(const HelpWindow& window) {
    const QTreeWidgetItem* item = window.contentsPane()->currentItem();
    return item ? item->text(0) : QString();
}

// Searches all levels for the full text and takes the first match; null when there is none, which
// click turns into a failure.
QTreeWidgetItem* findItem(QTreeWidget& tree, const char* text) {
    const QList<QTreeWidgetItem*> found =
        tree.findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

void click(QTreeWidget& tree, QTreeWidgetItem* item) {
    // This returns from click only: the failure is recorded and the calling test goes on.
    ASSERT_TRUE(item);
    // visualItemRect is in viewport coordinates and useful only for an item in view, so the tree
    // scrolls first. Scrolling to an item also opens collapsed branches above it. The click goes
    // to the viewport because that is the widget in which an item view receives its mouse events.
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

QStringList u8(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

TEST(ContentsPaneTest, ShowsTheTreeAndFollowsThePageShown) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<HelpWindow> window = openHelpWindow(CompiledHelp::path(), 1022);
    ASSERT_TRUE(window);
    ContentsPane& tree = *window->contentsPane();
    EXPECT_EQ(window->panes()->currentWidget(), &tree);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("Teme"));
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 3);

    // Nothing has been clicked yet: the context id alone has set the page, the current entry and
    // the open branch.
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/druga.htm"));
    EXPECT_EQ(currentEntry(*window), QString::fromUtf8("Šećer & sol"));
    EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());

    click(tree, findItem(tree, "Stručni nadzor"));
    EXPECT_EQ(shown(*window), QStringLiteral("/upute/nadzor.htm"));
    // "Na kraju" and "Šećer & sol" share the page druga.htm. Only the fragment tells them apart,
    // so the tree must take it into account when it picks the current entry.
    click(tree, findItem(tree, "Na kraju"));
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/druga.htm#kraj"));
    EXPECT_EQ(currentEntry(*window), QStringLiteral("Na kraju"));
    click(tree, findItem(tree, "Treća tema")); // written with a backslash in the sitemap
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/treca.htm"));
    EXPECT_TRUE(window->browser()->toPlainText().contains(QString::fromUtf8("čaša žuči")));

    // A link, and back: the tree goes along.
    window->browser()->followLink(QUrl(QStringLiteral("prva.htm")));
    // The link was relative to /teme/treca.htm, so it led to /teme/prva.htm, the page of this
    // entry.
    EXPECT_EQ(currentEntry(*window), QString::fromUtf8("Građevinska dozvola"));
    window->backAction()->trigger();
    EXPECT_EQ(currentEntry(*window), QString::fromUtf8("Treća tema"));
    // A heading only opens and closes its branch.
    QTreeWidgetItem* heading = findItem(tree, "Teme");
    // The branch is open at this point, so one click has to close it, and the page must stay as it
    // was.
    click(tree, heading);
    EXPECT_FALSE(heading->isExpanded());
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/treca.htm"));
}

TEST(IndexPaneTest, TheFilterNarrowsTheKeywordsAsTheUserTypes) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<HelpWindow> window = openHelpWindow(CompiledHelp::path(), std::nullopt);
    ASSERT_TRUE(window);
    IndexPane& index = *window->indexPane();
    window->panes()->setCurrentWidget(&index);
    QLineEdit& filter = *index.filterBox();

    // The rows come out as one flat list. Under "dozvola" stands its sub-keyword, and under
    // "glavni projekt" stand the titles of its two pages, which are rows but not keywords.
    EXPECT_EQ(index.visibleKeywords(),
              u8({"dozvola", "građevinska", "glavni projekt", "Šećer i sol", "Stručni nadzor",
                  "inženjer", "nadzor", "šećer"}));
    // A match has to begin at the start of a word: "n" finds "nadzor" but not "inženjer", and
    // "pro" finds "glavni projekt" by its second word. A keyword that matches brings its page
    // titles along, though they do not match themselves.
    const struct {
        const char* typed;
        QStringList visible;
    } cases[] = {
        {"n", u8({"nadzor"})},
        {"pro", u8({"glavni projekt", "Šećer i sol", "Stručni nadzor"})},
        {"gradjev", u8({"dozvola", "građevinska"})}, // "dj" for "đ"
        {"i", u8({"inženjer"})}, // the pages' titles under a keyword do not count
        {"nadzorx", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the full list; without this the keys would be added to the text of
        // the case before.
        filter.clear();
        QTest::keyClicks(&filter, QString::fromUtf8(c.typed));
        EXPECT_EQ(index.visibleKeywords(), c.visible);
    }
    // Case and diacritics aside; a sub-keyword keeps its keyword in sight.
    filter.clear();
    QTest::keyClicks(&filter, QStringLiteral("GRADEV"));
    EXPECT_EQ(index.visibleKeywords(), u8({"dozvola", "građevinska"}));
    filter.clear();
    // The other direction from "GRADEV": there the sub-keyword matched and kept its parent, here
    // the parent matches and keeps its sub-keyword.
    QTest::keyClicks(&filter, QStringLiteral("dozvola"));
    EXPECT_EQ(index.visibleKeywords(), u8({"dozvola", "građevinska"}));
    filter.clear();
    QTest::keyClicks(&filter, QStringLiteral("secer"));
    EXPECT_EQ(index.visibleKeywords(), u8({"šećer"}));

    // Enter opens the first keyword left.
    filter.clear();
    QTest::keyClicks(&filter, QStringLiteral("nadz"));
    QTest::keyClick(&filter, Qt::Key_Return);
    EXPECT_EQ(shown(*window), QStringLiteral("/upute/nadzor.htm"));

    // A keyword of two pages lists them; "See Also" looks up its keyword.
    filter.clear();
    // The filter had to be emptied first, since "nadz" hides this row. The row is a page title,
    // and its target has a fragment of its own.
    click(*index.keywords(), findItem(*index.keywords(), "Šećer i sol"));
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/druga.htm#kraj"));
    click(*index.keywords(), findItem(*index.keywords(), "inženjer"));
    // The reference does not stop at a page: the keyword it names is put into the filter box, as
    // if the user had typed it.
    EXPECT_EQ(filter.text(), QStringLiteral("nadzor"));
}

TEST(IndexPaneTest, ListsTheKeywordsInCroatianOrderTheirPagesAsWritten) {
    // Every page gets the same target, because this test looks at names and their order only.
    auto keyword = [](int level, const char* name, std::initializer_list<const char*> pages) {
        chm::SitemapEntry entry{level, QString::fromUtf8(name), {}, {}};
        for (const char* page : pages)
            entry.topics.append({QString::fromUtf8(page), {QStringLiteral("/a.htm"), {}}});
        return entry;
    };
    // The pane stands alone, with no window or help file, so this test does not need the compiled
    // help.
    IndexPane index;
    index.setEntries({keyword(0, "žuč", {}), keyword(0, "lokal", {}), keyword(0, "zid", {}),
                      keyword(0, "ljestve", {}), keyword(0, "čaša", {"Ž stranica", "A stranica"}),
                      keyword(1, "voda", {}), keyword(1, "ćup", {}), keyword(0, "cesta", {}),
                      keyword(0, "Đakovo", {}), keyword(0, "džep", {}), keyword(0, "dvor", {})});
    // "lj" and "dž" count as letters of their own, so "ljestve" comes after "lokal" and "džep"
    // after "dvor". Sub-keywords are sorted only among themselves, "ćup" before "voda", and stay
    // under "čaša". Page titles are not sorted: "Ž stranica" stays ahead of "A stranica".
    EXPECT_EQ(index.visibleKeywords(),
              u8({"cesta", "čaša", "Ž stranica", "A stranica", "ćup", "voda", "dvor", "džep",
                  "Đakovo", "lokal", "ljestve", "zid", "žuč"}));
}

TEST(SearchPaneTest, ListsThePagesByTitleAndMarksTheWords) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<HelpWindow> window = openHelpWindow(CompiledHelp::path(), std::nullopt);
    ASSERT_TRUE(window);
    SearchPane& search = *window->searchPane();
    window->panes()->setCurrentWidget(&search);
    QTest::keyClicks(search.queryBox(), QStringLiteral("glavni projekt"));
    QTest::keyClick(search.queryBox(), Qt::Key_Return);

    QStringList titles;
    for (int row = 0; row < search.results()->count(); ++row)
        titles.append(search.results()->item(row)->text());
    // The order matters to the rest of the test, as the click below picks row 1, the second title.
    EXPECT_EQ(titles, u8({"Stručni nadzor", "Šećer i sol"}));
    EXPECT_EQ(search.summary()->text(), QString::fromUtf8("Nađeno stranica: 2"));

    QListWidget& results = *search.results();
    QTest::mouseClick(results.viewport(), Qt::LeftButton, {},
                      results.visualItemRect(results.item(1)).center());
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/druga.htm"));
    // Extra selections are drawn over the text and leave the user's own selection alone. Each word
    // of the query has a mark of its own, not one for the phrase.
    const QList<QTextEdit::ExtraSelection> marks = window->browser()->extraSelections();
    QStringList marked;
    for (const QTextEdit::ExtraSelection& mark : marks)
        marked.append(mark.cursor.selectedText());
    EXPECT_EQ(marked, u8({"glavni", "projekt"}));

    // Another way to another page takes the marks away.
    window->browser()->followLink(QUrl(QStringLiteral("prva.htm")));
    EXPECT_TRUE(window->browser()->extraSelections().isEmpty());

    // "dj" for "đ", as a keyboard without Croatian letters writes it.
    search.queryBox()->setText(QStringLiteral("djurdjica"));
    // The query is set as a whole and the search called directly, so this part does not depend on
    // the Enter key.
    search.search();
    ASSERT_EQ(search.results()->count(), 1);
    QTest::mouseClick(results.viewport(), Qt::LeftButton, {},
                      results.visualItemRect(results.item(0)).center());
    EXPECT_EQ(shown(*window), QStringLiteral("/teme/druga.htm"));

    // A query with "ć" goes in through setText because QTest::keyClicks takes ASCII only. The
    // single hit from before must leave the list.
    search.queryBox()->setText(QStringLiteral("nepostojeći"));
    search.search();
    EXPECT_EQ(search.results()->count(), 0);
    EXPECT_EQ(search.summary()->text(), QString::fromUtf8("Nijedna stranica nema sve te riječi."));
}

TEST(ContextIdTest, OpensTopicsOfAnotherCompilerAndSaysWhenOneIsMissing) {
    VESK_REQUIRE_COMPILED_HELP();
    // An id the file does not know, 4711, and no id at all both end on the start page. The status
    // bar tells them apart: only the unknown id is reported there, by its number.
    const struct {
        std::optional<quint32> id;
        const char* page;
        const char* entry;
        bool statusSaysMissing;
    } cases[] = {
        {1021, "/teme/prva.htm", "Građevinska dozvola", false},
        {2000, "/upute/nadzor.htm", "Stručni nadzor", false},
        {4711, "/index.htm", "Početna stranica", true},
        {std::nullopt, "/index.htm", "Početna stranica", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // A new window for each case, so that a status message from one cannot be seen in the
        // next.
        std::unique_ptr<HelpWindow> window = openHelpWindow(CompiledHelp::path(), c.id);
        ASSERT_TRUE(window);
        EXPECT_EQ(shown(*window), QString::fromUtf8(c.page));
        EXPECT_EQ(currentEntry(*window), QString::fromUtf8(c.entry));
        const QString status = window->statusBar()->currentMessage();
        // Compared with the flag and not just expected to be true, so that a message shown for an
        // id that was found fails too.
        EXPECT_EQ(status.contains(QStringLiteral("4711")), c.statusSaysMissing)
            << status.toStdString();
        EXPECT_EQ(status.contains(QString::fromUtf8("početna stranica")), c.statusSaysMissing);
    }
    std::unique_ptr<HelpWindow> window = openHelpWindow(CompiledHelp::path(), std::nullopt);
    // The relative name is resolved by the browser against the page shown, and the result is the
    // picture's bytes. An image that could not be read has the size 0 x 0, so the size also proves
    // that the loading worked.
    const QImage picture = QImage::fromData(
        window->browser()
            ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kvadrat.png")))
            .toByteArray());
    EXPECT_EQ(picture.size(), QSize(16, 16));
}

TEST(ManualPanesTest, TheProgramsOwnManualHasItsTreeIndexSearchAndContextIds) {
    // 110 is the id that leads to /cijena.htm, as the manual's own test has it too.
    std::unique_ptr<HelpWindow> window = openHelpWindow(QStringLiteral(VESK_MANUAL), 110);
    ASSERT_TRUE(window);
    ContentsPane& tree = *window->contentsPane();
    EXPECT_EQ(tree.topLevelItemCount(), 20);
    EXPECT_EQ(shown(*window), QStringLiteral("/cijena.htm"));
    EXPECT_EQ(currentEntry(*window), QString::fromUtf8("Cijena norma sata, porez i valuta"));
    click(tree, findItem(tree, "Odstupanja"));
    EXPECT_EQ(shown(*window), QStringLiteral("/odstupanja.htm"));

    IndexPane& index = *window->indexPane();
    // No tab is switched here; the keys are sent straight to the box of the index pane.
    QTest::keyClicks(index.filterBox(), QStringLiteral("slozen"));
    EXPECT_EQ(index.visibleKeywords(), u8({"stupanj složenosti"}));
    QTest::keyClick(index.filterBox(), Qt::Key_Return);
    EXPECT_EQ(shown(*window), QStringLiteral("/kategorije.htm"));
    EXPECT_EQ(currentEntry(*window), QString::fromUtf8("Stupanj složenosti i mjerilo"));
    index.filterBox()->clear();
    QTest::keyClicks(index.filterBox(), QStringLiteral("ciljana"));
    // The word after a comma counts as a start too, so the inverted keyword "naknada, ciljana"
    // stays. Enter then takes the first of the two.
    EXPECT_EQ(index.visibleKeywords(), u8({"ciljana cijena", "naknada, ciljana"}));
    QTest::keyClick(index.filterBox(), Qt::Key_Return);
    EXPECT_EQ(shown(*window), QStringLiteral("/ciljana.htm"));

    SearchPane& search = *window->searchPane();
    search.queryBox()->setText(QStringLiteral("ponuda"));
    search.search();
    ASSERT_GT(search.results()->count(), 0);
    // Emits the list's signal by hand, which opens the hit without a mouse position or the
    // platform's rule for what activates an item.
    search.results()->itemActivated(search.results()->item(0));
    // Needed for the loop below, which would pass without checking anything if there were no
    // marks.
    EXPECT_GT(window->browser()->extraSelections().size(), 0);
    for (const QTextEdit::ExtraSelection& mark : window->browser()->extraSelections())
        EXPECT_TRUE(chm::foldForSearch(mark.cursor.selectedText()).startsWith(u"ponud"));
}

} // namespace
} // namespace vesk
