/*
 * Opens small help archives from the test data and checks them at two levels. ChmArchive is tested
 * as a store of objects: listing, reading by path, the size limit and the refusal of files that
 * are no archive. ChmHelpFile is tested for what it makes of such an archive: title, encoding,
 * default page and the page a context number leads to. Its open reports the reason of a failure
 * through the error argument.
 */
#include "help/chm/ChmArchive.h"

#include "FixtureBytes.h"
#include "help/chm/ChmHelpFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::chm {
namespace {

// A source that cannot be opened reads as empty, so the comparison with a stored page that has
// content fails.
QByteArray sourceFile(const char* name) {
    QFile file(helpData("fixture/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ChmArchiveTest, ListsAndReadsTheFixturesFiles) {
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(helpData("fixture.chm"));
    ASSERT_TRUE(archive);
    const QStringList files = archive->filePaths();
    for (const char* path :
         {"/index.htm", "/teme/prva.htm", "/teme/druga.htm", "/slike/kvadrat.png"})
        EXPECT_TRUE(files.contains(QString::fromUtf8(path))) << path;
    // Internal objects are left out of the list, though readObject can still fetch one by name, as
    // /#IVB in the next test shows.
    EXPECT_FALSE(files.contains(QStringLiteral("/#SYSTEM")));

    EXPECT_EQ(archive->readObject(QStringLiteral("/teme/prva.htm")), sourceFile("teme/prva.htm"));
    // Lookup ignores case, but the leading slash is required: index.htm without it is not found
    // below.
    EXPECT_EQ(archive->readObject(QStringLiteral("/TEME/PRVA.HTM")), sourceFile("teme/prva.htm"));
    EXPECT_EQ(archive->readObject(QStringLiteral("/slike/kvadrat.png")),
              sourceFile("slike/kvadrat.png"));
    EXPECT_FALSE(archive->readObject(QStringLiteral("/nema.htm")));
    EXPECT_FALSE(archive->readObject(QStringLiteral("index.htm")));
    EXPECT_FALSE(archive->readObject(QStringLiteral("/") + QString(600, u'a')));
    EXPECT_TRUE(archive->contains(QStringLiteral("/index.htm")));
    EXPECT_FALSE(archive->contains(QStringLiteral("/nema.htm")));
}

// The limit is inclusive: a page of pageSize bytes is refused at pageSize - 1 and read at
// pageSize. A refusal leaves the archive usable, as the smaller object read after it shows.
TEST(ChmArchiveTest, RefusesObjectsOverTheLimitBeforeReadingThem) {
    const qsizetype pageSize = sourceFile("index.htm").size();
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(helpData("fixture.chm"), pageSize - 1);
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive->readObject(QStringLiteral("/index.htm")));
    EXPECT_TRUE(archive->readObject(QStringLiteral("/#IVB")));
    std::unique_ptr<ChmArchive> exact = ChmArchive::open(helpData("fixture.chm"), pageSize);
    EXPECT_TRUE(exact->readObject(QStringLiteral("/index.htm")));
}

TEST(ChmArchiveTest, OpensOnlyArchives) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile text(folder.filePath(QStringLiteral("tekst.chm")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Ovo nije datoteka pomoći.");
    // Closing flushes the text to disk; until then the archive code could find an empty file and
    // this case would repeat the next one.
    text.close();
    QFile empty(folder.filePath(QStringLiteral("prazna.chm")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    for (const QString& path : {folder.filePath(QStringLiteral("nema.chm")), text.fileName(),
                                empty.fileName(), folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(ChmArchive::open(path));
        // Starts at the opposite of the expected value, so the check proves that open set it. The
        // success test below starts at Unreadable for the same reason.
        HelpFileError error = HelpFileError::None;
        EXPECT_FALSE(ChmHelpFile::open(path, error));
        EXPECT_EQ(error, HelpFileError::Unreadable);
    }
}

TEST(ChmHelpFileTest, StartsAtTheContextPageOrTheDefaultPage) {
    HelpFileError error = HelpFileError::Unreadable;
    std::unique_ptr<ChmHelpFile> file = ChmHelpFile::open(helpData("fixture.chm"), error);
    ASSERT_TRUE(file);
    EXPECT_EQ(error, HelpFileError::None);
    // The last letter lies outside ASCII, so the title also has to be decoded properly.
    EXPECT_EQ(file->title(), QString::fromUtf8("Probna pomoć"));
    EXPECT_EQ(file->encoding(), "windows-1250");
    // The outer parentheses are needed: the preprocessor would split the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(file->defaultTarget(), (ArchiveTarget{QStringLiteral("/index.htm"), {}}));

    const struct {
        std::optional<quint32> id;
        ArchiveTarget target;
        StartKind kind;
    } cases[] = {
        {std::nullopt, {QStringLiteral("/index.htm"), {}}, StartKind::Default},
        {1021, {QStringLiteral("/teme/prva.htm"), {}}, StartKind::Context},
        {1022, {QStringLiteral("/teme/druga.htm"), QStringLiteral("kraj")}, StartKind::Context},
        {9999, {QStringLiteral("/index.htm"), {}}, StartKind::ContextMissing},
    };
    // An unknown number such as 9999 opens the same page as no number at all; only the kind tells
    // the caller that the context was missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.value_or(0));
        const StartPage start = file->startPage(c.id);
        EXPECT_EQ(start.target, c.target);
        EXPECT_EQ(start.kind, c.kind);
    }
}

TEST(ChmHelpFileTest, WithoutAUsableDefaultTopicStartsAtTheFirstPage) {
    HelpFileError error = HelpFileError::Unreadable;
    std::unique_ptr<ChmHelpFile> file = ChmHelpFile::open(helpData("nodefault.chm"), error);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->defaultTarget().path, QStringLiteral("/teme/prva.htm"));
    EXPECT_EQ(file->lookup(1021).error, ContextError::UnknownId);
    EXPECT_EQ(file->startPage(1021).target.path, QStringLiteral("/teme/prva.htm"));
    // In fixture.chm the number 1021 leads to this same path, so the kind is what shows that the
    // page was reached by falling back.
    EXPECT_EQ(file->startPage(1021).kind, StartKind::ContextMissing);
    EXPECT_TRUE(file->contents().isEmpty());
    EXPECT_TRUE(file->index().isEmpty());
}

TEST(ChmHelpFileTest, AnArchiveWithoutPagesIsMalformed) {
    HelpFileError error = HelpFileError::None;
    EXPECT_FALSE(ChmHelpFile::open(helpData("picturesonly.chm"), error));
    // Malformed, not Unreadable: the two errors keep an archive without pages apart from a file
    // that is no archive.
    EXPECT_EQ(error, HelpFileError::Malformed);
}

} // namespace
} // namespace vesk::chm
