/*
 * Opens the manual named by VESK_MANUAL and checks that a reader gets to its pages by context id,
 * link, contents, index and search. Every test opens the file afresh through openManual and stops
 * at once when that gives null, so no state passes from one test to the next. What the tests
 * follow are archive paths such as "/pdf.htm", which are compared with a table or put to contains.
 * The page names stand in two tables and their number, 20, in further checks, so a page added to
 * the manual has to be entered in each of them.
 */
#include "help/chm/ChmHelpFile.h"
#include "help/chm/CroatianOrder.h"
#include "help/chm/PageSearch.h"
#include "help/chm/PageText.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

// The committed user manual, docs/manual/Vesk.chm, as the program ships it.
namespace vesk::chm {
namespace {

// The reason for a failed open is dropped here; callers see only null and must assert on the
// pointer before they use it.
std::unique_ptr<ChmHelpFile> openManual() {
    HelpFileError error = HelpFileError::None;
    return ChmHelpFile::open(QStringLiteral(VESK_MANUAL), error);
}

TEST(ManualTest, EveryContextIdOpensItsPage) {
    std::unique_ptr<ChmHelpFile> manual = openManual();
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->title(), QString::fromUtf8("Vesk – upute za korištenje"));
    EXPECT_EQ(manual->defaultTarget().path, QStringLiteral("/index.htm"));
    const struct {
        quint32 id;
        const char* page;
    } cases[] = {
        {10, "/index.htm"},       {20, "/prozor.htm"},    {30, "/alatna.htm"},
        {40, "/usluga.htm"},      {50, "/nadzor.htm"},    {60, "/unos.htm"},
        {70, "/kategorije.htm"},  {80, "/varijante.htm"}, {90, "/prilagodbe.htm"},
        {100, "/odstupanja.htm"}, {110, "/cijena.htm"},   {120, "/izracun.htm"},
        {130, "/ponude.htm"},     {140, "/ispis.htm"},    {150, "/pomoc.htm"},
        {160, "/spremanje.htm"},  {170, "/pdf.htm"},      {180, "/ured.htm"},
        {190, "/krivulje.htm"},   {200, "/ciljana.htm"},
    };
    // An ASSERT leaves the whole test, so the first id that is not found ends the run through the
    // table. The trace names that id.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const ContextLookup found = manual->lookup(c.id);
        ASSERT_TRUE(found.found()) << contextErrorName(found.error);
        EXPECT_EQ(found.target.path, QString::fromUtf8(c.page));
        // The comparison above only ties the id to the table; this one shows that the file really
        // holds the page.
        EXPECT_TRUE(manual->contains(found.target.path));
    }
}

TEST(ManualTest, EveryLinkAndPictureLeadsInsideTheFile) {
    std::unique_ptr<ChmHelpFile> manual = openManual();
    ASSERT_TRUE(manual);
    // Captures the value up to a "#" or the closing quote: href="pdf.htm#a" gives "pdf.htm". A
    // link within the page, href="#a", does not match, because the group needs at least one
    // character before the "#". Web addresses have no exemption and would be taken for archive
    // paths too.
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#]+)[^\"]*\""));
    int pages = 0;
    for (const char* page :
         {"/index.htm",      "/prozor.htm",     "/alatna.htm",     "/usluga.htm",
          "/nadzor.htm",     "/unos.htm",       "/kategorije.htm", "/varijante.htm",
          "/prilagodbe.htm", "/odstupanja.htm", "/cijena.htm",     "/izracun.htm",
          "/ponude.htm",     "/ispis.htm",      "/pomoc.htm",      "/spremanje.htm",
          "/pdf.htm",        "/ured.htm",       "/krivulje.htm",   "/ciljana.htm"}) {
        SCOPED_TRACE(page);
        const std::optional<QByteArray> bytes = manual->readObject(QString::fromUtf8(page));
        ASSERT_TRUE(bytes);
        const QString text = decodePage(*bytes, manual->encoding());
        // U+FFFD is what Qt's decoders put in place of bytes they cannot read, so finding none
        // means the page's bytes suit the encoding used.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(declaredCharset(*bytes), "utf-8");
        for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
            const QString target = match.captured(1);
            SCOPED_TRACE(target.toStdString());
            // Links are relative to their page. The pages listed above all lie in the root folder,
            // so a leading slash is enough to resolve them: "pdf.htm" becomes "/pdf.htm". A page
            // in a subfolder would need its own folder put in front.
            const std::optional<QString> path = normalizeArchivePath(u'/' + target);
            ASSERT_TRUE(path);
            EXPECT_TRUE(manual->contains(*path));
        }
        ++pages;
    }
    EXPECT_EQ(pages, 20);
}

TEST(ManualTest, ContentsAndIndexLeadToItsPages) {
    std::unique_ptr<ChmHelpFile> manual = openManual();
    ASSERT_TRUE(manual);
    // The contents have one entry for a page, hence the exact number, while the index may have
    // several keywords for one page.
    EXPECT_EQ(manual->contents().size(), 20);
    EXPECT_GE(manual->index().size(), 20);
    for (const QList<SitemapEntry>* map : {&manual->contents(), &manual->index()}) {
        for (const SitemapEntry& entry : *map) {
            SCOPED_TRACE(entry.name.toStdString());
            // An entry without topics passes if it refers to another keyword; one with neither
            // would lead nowhere.
            EXPECT_TRUE(!entry.topics.isEmpty() || !entry.seeAlso.isEmpty());
            for (const SitemapTopic& topic : entry.topics)
                EXPECT_TRUE(manual->contains(topic.target.path));
        }
    }
    EXPECT_EQ(manual->pagePaths().size(), 20);
}

// The index in Croatian alphabetical order, as the viewer sorts it, each level on its own.
TEST(ManualTest, TheIndexIsInCroatianAlphabeticalOrder) {
    std::unique_ptr<ChmHelpFile> manual = openManual();
    ASSERT_TRUE(manual);
    // One slot for each level from 0 to kMaxSitemapLevel, holding the last name seen there. An
    // empty slot means that the next entry is the first of its group and has nothing to be
    // compared with.
    QList<QString> previous(kMaxSitemapLevel + 1);
    for (const SitemapEntry& entry : manual->index()) {
        SCOPED_TRACE(entry.name.toStdString());
        const QString& before = previous[entry.level];
        // croatianLess is strict, so the same keyword twice in a row on one level fails as well.
        // The comparison has to come before the slot is overwritten, since "before" refers to that
        // slot.
        EXPECT_TRUE(before.isEmpty() || croatianLess(before, entry.name))
            << before.toStdString() << " before " << entry.name.toStdString();
        previous[entry.level] = entry.name;
        // A new entry starts new groups below it. For "b" with the sub-entry "z", then "c" with
        // the sub-entry "a", the "a" would otherwise be compared with the "z" of the other keyword
        // and fail.
        for (int deeper = entry.level + 1; deeper <= kMaxSitemapLevel; ++deeper) {
            previous[deeper].clear();
        }
    }
}

// What a user of the window looks up finds its page: in the index and in the search.
TEST(ManualTest, TheWindowsNewerPartsHaveTheirPages) {
    std::unique_ptr<ChmHelpFile> manual = openManual();
    ASSERT_TRUE(manual);
    const struct {
        const char* keyword;
        const char* page;
    } cases[] = {
        {"spremanje izračuna", "/spremanje.htm"},
        {"otvaranje izračuna", "/spremanje.htm"},
        {"PDF dokumenti", "/pdf.htm"},
        {"podaci ureda", "/ured.htm"},
        {"krivulja norma sati", "/krivulje.htm"},
        {"ciljana cijena", "/ciljana.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        // The name must be equal to the letter, case and diacritics included, unlike in the search
        // below. The first such entry counts, on whatever level it stands.
        const auto found = std::find_if(
            manual->index().begin(), manual->index().end(),
            [&](const SitemapEntry& e) { return e.name == QString::fromUtf8(c.keyword); });
        ASSERT_NE(found, manual->index().end());
        ASSERT_FALSE(found->topics.isEmpty());
        EXPECT_EQ(found->topics.front().target.path, QString::fromUtf8(c.page));
    }
    const PageSearch search = PageSearch::fromHelpFile(*manual);
    QStringList pages;
    for (const SearchHit& hit : search.find(u"ciljana")) {
        pages << hit.path;
    }
    // Only the presence of the page is asked for, not its rank, so other pages may use the word
    // more often.
    EXPECT_TRUE(pages.contains(QStringLiteral("/ciljana.htm"))) << pages.join(u' ').toStdString();

    // The main window's page says that closing asks about a changed calculation.
    const std::optional<QByteArray> window = manual->readObject(QStringLiteral("/prozor.htm"));
    ASSERT_TRUE(window);
    // The text is still HTML here, so each phrase must stand in the source without a tag or a line
    // break inside it.
    const QString text = decodePage(*window, manual->encoding());
    EXPECT_FALSE(text.contains(QString::fromUtf8("ništa ne pita")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("program pita treba li ga spremiti")));
}

} // namespace
} // namespace vesk::chm
