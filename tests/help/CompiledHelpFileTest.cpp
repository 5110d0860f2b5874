/*
 * Builds real help archives with chmcmd at run time and checks what the reader makes of their
 * contents, keyword index, topics table, context ids and page text. Four tests share the archive
 * that CompiledHelp::path() builds on first use; the other two compile a project of their own in a
 * temporary folder, so the shared one stays unchanged. Each test runs VESK_REQUIRE_COMPILED_HELP
 * first, because without the compiler there is no path to open. Entry lists are flattened by
 * describe() and compared as whole lists, so order and nesting count too.
 */
#include "CompiledHelp.h"
#include "QtPrinters.h"
#include "help/chm/ChmHelpFile.h"
#include "help/chm/PageSearch.h"
#include "help/chm/TopicsTable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The help file chmcmd builds (CompiledHelp.h), read as the viewer reads it.
namespace vesk::chm {
namespace {

// Returns null when the archive does not open; the error code is dropped, so callers assert the
// pointer. The require macro cannot move in here: it leaves the function it stands in, and must
// end the test itself.
std::unique_ptr<ChmHelpFile> openCompiled() {
    HelpFileError error = HelpFileError::None;
    return ChmHelpFile::open(CompiledHelp::path(), error);
}

// One entry as "level name -> path#anchor, path", for whole-list comparisons.
QStringList describe(const QList<SitemapEntry>& entries) {
    // A level 2 entry "Na kraju" aimed at /teme/druga.htm with fragment kraj becomes "2 Na kraju
    // -> /teme/druga.htm#kraj".
    QStringList lines;
    for (const SitemapEntry& entry : entries) {
        QString line = QString::number(entry.level) + u' ' + entry.name;
        QStringList targets;
        for (const SitemapTopic& topic : entry.topics) {
            // A topic's own title is put in front only when it has one, which shows in index
            // keywords that lead to several pages: "Stručni nadzor=/upute/nadzor.htm".
            const QString title = topic.title.isEmpty() ? QString() : topic.title + u'=';
            targets.append(
                title + topic.target.path +
                (topic.target.fragment.isEmpty() ? QString() : u'#' + topic.target.fragment));
        }
        // An entry without topics gets no arrow, so a plain heading reads "0 Teme".
        if (!targets.isEmpty())
            line += QStringLiteral(" -> ") + targets.join(QStringLiteral(", "));
        // A cross-reference has its keyword here instead of a page, as in "0 inženjer see nadzor".
        if (!entry.seeAlso.isEmpty())
            line += QStringLiteral(" see ") + entry.seeAlso;
        lines.append(line);
    }
    return lines;
}

// Decodes the expected literals explicitly as UTF-8, as they hold letters outside ASCII.
QStringList utf8Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

// Covers nesting and the three shapes of an index entry: one page, several titled pages, and a
// bare cross-reference.
TEST(CompiledHelpFileTest, ReadsTheContentsTreeAndTheKeywordIndex) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<ChmHelpFile> file = openCompiled();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title(), QString::fromUtf8("Probna pomoć iz prevoditelja"));
    // Levels start at 0 and a parent comes directly before its children: "Na kraju" at level 2
    // belongs to "Šećer & sol" at level 1, which belongs to "Teme".
    EXPECT_EQ(describe(file->contents()), utf8Lines({
                                              "0 Početna stranica -> /index.htm",
                                              "0 Teme",
                                              "1 Građevinska dozvola -> /teme/prva.htm",
                                              "1 Šećer & sol -> /teme/druga.htm",
                                              "2 Na kraju -> /teme/druga.htm#kraj",
                                              "1 Treća tema -> /teme/treca.htm",
                                              "0 Stručni nadzor -> /upute/nadzor.htm",
                                          }));
    const QStringList index = utf8Lines({
        "0 dozvola -> /teme/prva.htm",
        "1 građevinska -> /teme/prva.htm",
        "0 glavni projekt -> Šećer i sol=/teme/druga.htm#kraj, Stručni nadzor=/upute/nadzor.htm",
        "0 inženjer see nadzor",
        "0 nadzor -> /upute/nadzor.htm",
        "0 šećer -> /teme/druga.htm",
    });
    EXPECT_EQ(describe(file->index()), index);
}

// Feeds the archive's internal tables straight to parseTopicsTable(), without going through
// contents().
TEST(CompiledHelpFileTest, TheTopicsTableListsEveryTitledPage) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<ChmHelpFile> file = openCompiled();
    ASSERT_TRUE(file);
    // A missing object reads as empty bytes, so the assertion on the topics bytes below stops the
    // test before an empty table is parsed.
    auto object = [&](const char* path) {
        return file->readObject(QString::fromUtf8(path)).value_or(QByteArray());
    };
    const QByteArray topics = object("/#TOPICS");
    const QByteArray urlTable = object("/#URLTBL");
    const QByteArray urlStrings = object("/#URLSTR");
    const QByteArray strings = object("/#STRINGS");
    ASSERT_FALSE(topics.isEmpty());
    // The names here are page titles, not contents names: /teme/druga.htm is "Šećer i sol" in this
    // table but "Šećer & sol" in the contents tree. The table knows no nesting, so every level is
    // 0.
    EXPECT_EQ(describe(parseTopicsTable({topics, urlTable, urlStrings, strings}, "windows-1250")),
              utf8Lines({
                  "0 Početna stranica -> /index.htm",
                  "0 Građevinska dozvola -> /teme/prva.htm",
                  "0 Šećer i sol -> /teme/druga.htm",
                  "0 Treća tema -> /teme/treca.htm",
                  "0 Stručni nadzor -> /upute/nadzor.htm",
              }));
}

// Compiles the same sources without their contents file and expects contents() to fall back to the
// topics table.
TEST(CompiledHelpFileTest, WithoutAContentsFileTheTopicsTableIsTheContents) {
    VESK_REQUIRE_COMPILED_HELP();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CompiledHelp::copySources(QDir(folder.path()));
    QFile project(folder.filePath(QStringLiteral("proba.hhp")));
    ASSERT_TRUE(project.open(QIODevice::ReadOnly));
    QByteArray text = project.readAll();
    // The same QFile is opened again for writing below, and open() fails on a file that is still
    // open.
    project.close();
    // The match is byte for byte, line end included. If that line of proba.hhp is changed, nothing
    // is replaced and the project goes on naming a contents file.
    text.replace("Contents file=proba.hhc\n", "");
    ASSERT_TRUE(project.open(QIODevice::WriteOnly | QIODevice::Truncate));
    project.write(text);
    // Closing flushes the text to disk, where chmcmd, a separate process, reads it.
    project.close();
    QFile::remove(folder.filePath(QStringLiteral("proba.hhc")));
    QString problem;
    const QString path = CompiledHelp::compile(folder.path(), QStringLiteral("proba.hhp"),
                                               QStringLiteral("proba.chm"), &problem);
    ASSERT_FALSE(path.isEmpty()) << problem.toStdString();

    HelpFileError error = HelpFileError::None;
    std::unique_ptr<ChmHelpFile> file = ChmHelpFile::open(path, error);
    ASSERT_TRUE(file);
    // The same flat list, in the same order, as the topics table test expects, where the real
    // contents file gave a tree.
    EXPECT_EQ(describe(file->contents()), utf8Lines({
                                              "0 Početna stranica -> /index.htm",
                                              "0 Građevinska dozvola -> /teme/prva.htm",
                                              "0 Šećer i sol -> /teme/druga.htm",
                                              "0 Treća tema -> /teme/treca.htm",
                                              "0 Stručni nadzor -> /upute/nadzor.htm",
                                          }));
    // The keyword index does not depend on the contents file, so its six entries remain.
    EXPECT_EQ(file->index().size(), 6);
}

// The stored paths are absolute, so a plain lookup() refuses them; startPage() then has to find
// the page whose archive path matches the end of the stored one.
TEST(CompiledHelpFileTest, FindsTheContextIdsPagesByTheTailOfTheBuildPaths) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<ChmHelpFile> file = openCompiled();
    ASSERT_TRUE(file);
    // chmcmd stores where the page lay when it was built.
    EXPECT_EQ(file->lookup(1021).error, ContextError::UnsafePath);

    // Id 7 is not in the map and the last row asks for no id. Both open /index.htm, so only the
    // kind tells a failed request from none.
    const struct {
        std::optional<quint32> id;
        const char* path;
        StartKind kind;
    } cases[] = {
        {1021, "/teme/prva.htm", StartKind::ContextByTail},
        {1022, "/teme/druga.htm", StartKind::ContextByTail},
        {2000, "/upute/nadzor.htm", StartKind::ContextByTail},
        {7, "/index.htm", StartKind::ContextMissing},
        {std::nullopt, "/index.htm", StartKind::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const StartPage start = file->startPage(c.id);
        EXPECT_EQ(start.target.path, QString::fromUtf8(c.path));
        EXPECT_EQ(start.kind, c.kind);
    }
}

// Checks matching and ranking: titles are compared as ordered lists, so a page in the wrong place
// fails as well as a missing one.
TEST(CompiledHelpFileTest, SearchesTheTextOfEveryPage) {
    VESK_REQUIRE_COMPILED_HELP();
    std::unique_ptr<ChmHelpFile> file = openCompiled();
    ASSERT_TRUE(file);
    // Starts at -1 so that the 0 expected below proves the count was really written.
    int unreadable = -1;
    const PageSearch search = PageSearch::fromHelpFile(*file, &unreadable);
    EXPECT_EQ(search.pageCount(), 5);
    EXPECT_EQ(unreadable, 0);
    // "SECER" finding "Šećer i sol" shows that case and diacritics are ignored. "dozvola" and
    // "nadzor" each find pages alone but none together, so several words are not alternatives. An
    // empty query finds nothing.
    const struct {
        const char* query;
        QStringList titles;
    } cases[] = {
        {"dozvola", {QString::fromUtf8("Građevinska dozvola")}},
        {"SECER", {QString::fromUtf8("Šećer i sol")}},
        {"glavni projekt", {QString::fromUtf8("Stručni nadzor"), QString::fromUtf8("Šećer i sol")}},
        {"čaša žuči", {QString::fromUtf8("Treća tema")}},
        {"nadzor", {QString::fromUtf8("Stručni nadzor"), QString::fromUtf8("Početna stranica")}},
        {"lozinka", {}}, // inside a script
        {"dozvola nadzor", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        QStringList titles;
        for (const SearchHit& hit : search.find(QString::fromUtf8(c.query)))
            titles.append(hit.title);
        EXPECT_EQ(titles, c.titles);
    }
}

// chmlib lists only the first 156 files of this archive; the topics table and the
// contents name the rest.
TEST(CompiledHelpFileTest, FindsEveryPageOfALargeFileThatChmlibListsInPart) {
    VESK_REQUIRE_COMPILED_HELP();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Must stay well above the 156 files chmlib lists, or the test no longer reaches the pages it
    // is about.
    constexpr int kPages = 400;
    QByteArray files;
    QByteArray contents = "<html><body><ul>\n";
    // Each page gets a word of its own, and its name goes into both the [FILES] list and the
    // contents. The html file is closed, and so flushed, when it goes out of scope at the end of
    // each round.
    for (int page = 0; page < kPages; ++page) {
        const QByteArray name = "s" + QByteArray::number(page) + ".htm";
        QFile html(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(html.open(QIODevice::WriteOnly));
        html.write("<html><head><title>Stranica " + QByteArray::number(page) +
                   "</title></head><body><p>rijec" + QByteArray::number(page) +
                   "</p></body></html>");
        files += name + '\n';
        // Page 7 gives an object whose Name is "S7" and whose Local is "s7.htm"; the raw strings
        // end just where the number and the file name are inserted.
        contents += R"(<li><object type="text/sitemap"><param name="Name" value="S)" +
                    QByteArray::number(page) + R"("><param name="Local" value=")" + name +
                    "\"></object>\n";
    }
    QFile project(folder.filePath(QStringLiteral("velika.hhp")));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("[OPTIONS]\nCompiled file=velika.chm\nContents file=velika.hhc\n"
                  "Default topic=s0.htm\nTitle=Velika\n\n[FILES]\n" +
                  files);
    project.close();
    QFile contentsFile(folder.filePath(QStringLiteral("velika.hhc")));
    ASSERT_TRUE(contentsFile.open(QIODevice::WriteOnly));
    contentsFile.write(contents + "</ul></body></html>\n");
    // Both the project and the contents file must be closed before compile() starts the process
    // that reads them.
    contentsFile.close();
    QString problem;
    const QString path = CompiledHelp::compile(folder.path(), QStringLiteral("velika.hhp"),
                                               QStringLiteral("velika.chm"), &problem);
    ASSERT_FALSE(path.isEmpty()) << problem.toStdString();

    HelpFileError error = HelpFileError::None;
    std::unique_ptr<ChmHelpFile> file = ChmHelpFile::open(path, error);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->pagePaths().size(), kPages);
    // Page 399 is the last one, far beyond the listed part. No other page's word begins with
    // "rijec399", so exactly one hit is right even if words match by their beginning.
    const QList<SearchHit> hits = PageSearch::fromHelpFile(*file).find(u"rijec399");
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits.front().path, QStringLiteral("/s399.htm"));
}

} // namespace
} // namespace vesk::chm
