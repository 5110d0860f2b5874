/*
 * Checks how documents get their names and reach the disk: a title becomes a usable file name, is
 * shortened to a byte limit and gets a free number, then a file is replaced under a folder lock's
 * protection or the error is explained. The name tests are tables of input and expected output.
 * The folder tests work on real files in a temporary folder, so what they count there is what they
 * created. Replacing a file and making a folder report trouble through their return value, which
 * is empty on success.
 */
#include "FileFixtures.h"
#include "documents/AtomicFile.h"
#include "documents/DocumentNumbering.h"
#include "documents/FolderLock.h"
#include "documents/SafeFileName.h"
#include "documents/SystemErrors.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// One underscore stands in for each forbidden character and each leading dot, while later dots
// stay: ../x/y becomes ___x_y, its two dots and first slash giving the first three. An empty title
// becomes a single underscore, so there is still a name to use.
TEST(SafeFileStem, ReplacesWhatAFileNameCannotHoldAndNeverClimbsOut) {
    struct Case {
        QString title;
        QString stem;
    };
    // For a device name the underscore goes in before the first dot, so NUL.txt becomes NUL_.txt
    // and keeps its ending. A space before the dot does not hide the name. com0, com10, longer
    // words and a device name after the dot are left as they are.
    const Case cases[] = {
        {u"kuća horvat - đakovo"_s, u"kuća horvat - đakovo"_s},
        {u"../x/y"_s, u"___x_y"_s},
        {u"..\\..\\windows"_s, u"___.._windows"_s},
        {u"."_s, u"_"_s},
        {u".."_s, u"__"_s},
        {u""_s, u"_"_s},
        {u"a"_s + QChar(u'\0') + u"b"_s, u"a_b"_s},
        {u"tab\there\r\n"_s, u"tab_here__"_s},
        {u"a<b>c:d\"e|f?g*h"_s, u"a_b_c_d_e_f_g_h"_s},
        {u"...dots. inside."_s, u"___dots. inside."_s},
        // Windows' device names, in any case and before any dot, are kept clear of.
        {u"con"_s, u"con_"_s},
        {u"NUL.txt"_s, u"NUL_.txt"_s},
        {u"Aux .tar.gz"_s, u"Aux_ .tar.gz"_s},
        {u"com1"_s, u"com1_"_s},
        {u"LPT9.x"_s, u"LPT9_.x"_s},
        {u"prn"_s, u"prn_"_s},
        {u"com10"_s, u"com10"_s},
        {u"com0"_s, u"com0"_s},
        {u"console"_s, u"console"_s},
        {u"nula.con"_s, u"nula.con"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(safeFileStem(c.title), c.stem) << c.title.toStdString();
    }
}

TEST(FittedFileStem, CutsAtACharactersEndLeavingRoomForANumberAndAnEnding) {
    const int limit = 255;
    // The two reserved sizes take 14 of the 255 bytes. The limit counts UTF-8 bytes and not
    // letters: 120 letters č make 240 bytes and one more would need 242, so a byte goes unused.
    const int budget = limit - kNumberRoomBytes - kEndingBytes; // 241
    struct Case {
        const char* name;
        QString stem;
        QString fitted;
    };
    const QString c126 = QString(126, u'č');
    // A cut falls back to the start of a whole character. After 240 letters the c would just fit
    // but its accent would not, so both go. After 239 letters the emoji's four bytes would end at
    // 243, so it is dropped whole.
    const Case cases[] = {
        {"fits whole", QString(budget, u'a'), QString(budget, u'a')},
        {"300 letters", QString(300, u'a'), QString(budget, u'a')},
        {"126 two-byte letters", c126, QString(120, u'č')},
        {"never half a letter", u"a"_s + c126, u"a"_s + QString(120, u'č')},
        {"a letter and its accent together", QString(240, u'a') + u"c\u030Cx"_s,
         QString(240, u'a')},
        {"never half a surrogate pair", QString(239, u'a') + u"\U0001F600x"_s, QString(239, u'a')},
    };
    for (const Case& c : cases) {
        const QString fitted = fittedFileStem(c.stem, limit);
        EXPECT_EQ(fitted, c.fitted) << c.name;
        EXPECT_LE(fitted.toUtf8().size(), budget) << c.name;
        // Half a surrogate pair has no UTF-8 form and would come back changed, so the round trip
        // reveals a cut through a pair.
        EXPECT_EQ(QString::fromUtf8(fitted.toUtf8()), fitted) << c.name;
    }
    // 16 less the reserved 14 leaves two bytes, just enough for "ku".
    EXPECT_EQ(fittedFileStem(u"kuća"_s, 16), u"ku"_s) << "a file system's smaller limit";
}

// GoogleTest makes a new fixture object for each test and the temporary folder goes with it, so
// files from one test cannot change the count in another.
class FolderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString folder() const { return m_dir.path(); }

    QTemporaryDir m_dir;
};

TEST_F(FolderTest, ReportNumbersCountTheTitleIgnoringCaseAndSkipKeptFiles) {
    const QString stem = u"arhitektonski projekt zgrade"_s;
    createFile(path(stem + u".txt"_s));
    EXPECT_EQ(numberDocument(folder(), stem), stem + u"2.txt"_s);
    createFile(path(stem + u"2.txt"_s));
    EXPECT_EQ(numberDocument(folder(), stem), stem + u"3.txt"_s);
    createFile(path(u"ARHITEKTONSKI projekt Zgrade stari.TXT"_s));
    createFile(path(u"arhitektonski.txt"_s)); // shorter than the title: not counted
    createFile(path(stem + u"9.htm"_s));      // not a text file
    // Three files count now: the plain one, number 2 and the upper-case one, whose longer name
    // merely begins with the title. The next number is therefore 4.
    EXPECT_EQ(numberDocument(folder(), stem), stem + u"4.txt"_s);
}

TEST_F(FolderTest, ANumberedReportNeverReplacesAKeptFile) {
    const QString stem = u"kuća"_s;
    createFile(path(stem + u".txt"_s));
    createFile(path(stem + u"3.txt"_s)); // the second report was deleted, the third kept
    // Two files would give 3, but that name is taken, so the number moves on to 4. The gap at 2 is
    // not filled.
    EXPECT_EQ(numberDocument(folder(), stem), stem + u"4.txt"_s);
}

TEST_F(FolderTest, OfferNumbersFollowTheTextFilesOfTheFolder) {
    EXPECT_EQ(numberDocument(folder()), 1);
    createFile(path(u"ponuda br 2.txt"_s));
    EXPECT_EQ(numberDocument(folder()), 3) << "the count gives 2, whose file exists";
    createFile(path(u"ponuda br 1.txt"_s));
    EXPECT_EQ(numberDocument(folder()), 3);
    createFile(path(u"biljeske.txt"_s));
    createFile(path(u"ponuda br 4.txt"_s));
    createFile(path(u"ponuda br 5.txt"_s));
    // The folder now holds five text files, biljeske.txt among them, so the number is 6 although
    // no offer 3 exists.
    EXPECT_EQ(numberDocument(folder()), 6);
    EXPECT_EQ(offerNameFor(6), u"ponuda br 6"_s);
}

TEST_F(FolderTest, ReplaceFileWritesTheWholeContentAndLeavesNoTemporaryFile) {
    const QString target = path(u"r.txt"_s);
    createFile(target, "old\r\n");
    EXPECT_FALSE(replaceFile(target, "new\r\n"));
    EXPECT_EQ(readWholeFile(target).bytes, QByteArray("new\r\n"));
    // A temporary file left beside the target would show up in this listing.
    EXPECT_EQ(filesIn(folder()), QStringList{u"r.txt"_s});
}

TEST_F(FolderTest, AFailedReplaceKeepsTheEarlierFileAndSaysWhy) {
    const QString target = path(u"r.txt"_s);
    createFile(target, "old\r\n");
    ReadOnlyFolder readOnly(folder());
    // Some accounts, such as root on Unix, can write whatever the folder's permissions say. The
    // failure cannot be provoked there, so the test is skipped instead of failing.
    if (!readOnly.holds()) {
        GTEST_SKIP() << "this system lets the tests write into a read-only folder";
    }
    const auto failure = replaceFile(target, "new\r\n");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->number, 0);
    EXPECT_EQ(failure->description, systemErrorText(failure->number));
    // A folder that refuses writing must not be reported as busy, which is a separate outcome.
    EXPECT_FALSE(failure->busy);
    EXPECT_EQ(readWholeFile(target).bytes, QByteArray("old\r\n"));
}

// A regular file stands where a parent folder is needed, so the first call has to fail with
// ENOTDIR. The second shows that missing parents are made along the way, as neither a nor b exists
// before it.
TEST_F(FolderTest, AFolderUnderARegularFileCannotBeMade) {
    createFile(path(u"program"_s));
    const auto failure = ensureFolder(path(u"program/Ispisi"_s));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, ENOTDIR);
    EXPECT_EQ(failure->description, u"Dio putanje nije mapa"_s);
    EXPECT_FALSE(ensureFolder(path(u"a/b"_s)));
    EXPECT_TRUE(QFileInfo(path(u"a/b"_s)).isDir());
}

// The errors a document write meets on a full, read-only or locked disk, each with a sentence
// of its own, in Croatian whatever the system's language.
TEST(SystemErrors, EveryErrorAWriteMeetsIsToldInCroatian) {
    // -1 is no system error, so it yields the general sentence. A listed error without a text of
    // its own would fall back to that and fail the first check, and one passed through in the
    // system's words would fail the second.
    const QString general = systemErrorText(-1);
    for (const int number : {EROFS, ENOSPC, EFBIG, EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, EBUSY,
                             ETXTBSY, EIO, ENAMETOOLONG}) {
        const QString text = systemErrorText(number);
        EXPECT_NE(text, general) << number;
        EXPECT_NE(text, qt_error_string(number)) << number;
    }
    EXPECT_EQ(systemErrorText(EROFS), u"Disk je samo za čitanje"_s);
}

// The test takes the lock file directly, as a second window would. Its name must match the one
// FolderLock uses, or the first acquire would succeed. The same lock object is asked again after
// the release, so a Busy answer must not be final.
TEST_F(FolderTest, AFolderHeldByAnotherWindowIsBusyUntilReleased) {
    QLockFile other(path(u".vesk.lock"_s));
    ASSERT_TRUE(other.tryLock());
    FolderLock lock(folder());
    EXPECT_EQ(lock.acquire(20), FolderLock::State::Busy);
    other.unlock();
    EXPECT_EQ(lock.acquire(20), FolderLock::State::Held);
}

} // namespace
} // namespace vesk
