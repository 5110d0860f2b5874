/*
 * Checks how the folder for the program's documents is chosen and how paths inside it are built.
 * The choice is tested through choose(), which takes its three candidates as arguments: the folder
 * from the environment, the one beside the executable and the user's data folder. That way no real
 * installation is needed. Only the last test goes through locate() and the process environment.
 */
#include "shell/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running on folders that do not
        // exist.
        ASSERT_TRUE(m_root.isValid());
        m_writable = m_root.filePath(u"portable"_s);
        m_readOnly = m_root.filePath(u"installed"_s);
        ASSERT_TRUE(QDir().mkpath(m_writable) && QDir().mkpath(m_readOnly));
        // The owner may still list and enter the folder but not create files in it.
        QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        // Write permission comes back before m_root's destructor removes the tree, as TearDown()
        // runs ahead of the members' destruction.
        QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_root;
    QString m_writable;
    QString m_readOnly;
};

TEST_F(ProgramFolderTest, VeskHomeFirstThenAWritableProgramFolderThenTheUsersData) {
    const QString data = u"/home/ana/.local/share/Vesk/Vesk"_s;
    EXPECT_EQ(ProgramFolder::choose(u"/srv/vesk"_s, m_writable, data), u"/srv/vesk"_s);
    EXPECT_EQ(ProgramFolder::choose({}, m_writable, data), m_writable);
    // A folder that does not exist counts like one that cannot be written, and an empty path does
    // too.
    EXPECT_EQ(ProgramFolder::choose({}, m_root.filePath(u"missing"_s), data), data);
    EXPECT_EQ(ProgramFolder::choose({}, {}, data), data);
}

TEST_F(ProgramFolderTest, AProgramFolderThatCannotBeWrittenLeavesTheUsersData) {
    // Root passes permission checks, so the folder made read-only in SetUp() would still count as
    // writable and the case could not be shown.
    if (QFileInfo(m_readOnly).isWritable()) {
        GTEST_SKIP() << "running as a user who may write everywhere";
    }
    const QString data = u"/home/ana/.local/share/Vesk/Vesk"_s;
    EXPECT_EQ(ProgramFolder::choose({}, m_readOnly, data), data);
}

// Root may write into /usr/local/bin; an installed program still keeps its documents in the
// user's data folder. A bin/ without the installed data beside it is a portable copy.
TEST_F(ProgramFolderTest, AnInstalledProgramNeverWritesBesideItsExecutable) {
    const QString data = u"/home/ana/.local/share/Vesk/Vesk"_s;
    const QString installed = m_root.filePath(u"prefix/bin"_s);
    // prefix/share/vesk beside prefix/bin is what marks the program as installed. The bin folder
    // itself is writable here, so only that mark can turn the choice to the user's data.
    ASSERT_TRUE(QDir().mkpath(installed) && QDir().mkpath(m_root.filePath(u"prefix/share/vesk"_s)));
    EXPECT_EQ(ProgramFolder::choose({}, installed, data), data);
    // A folder named by the environment wins over the installed mark as well.
    EXPECT_EQ(ProgramFolder::choose(u"/srv/vesk"_s, installed, data), u"/srv/vesk"_s);
    const QString portable = m_root.filePath(u"usb/bin"_s);
    ASSERT_TRUE(QDir().mkpath(portable));
    EXPECT_EQ(ProgramFolder::choose({}, portable, data), portable);
}

TEST(ProgramFolderPathTest, DocumentPathsUseThePlatformsSeparator) {
    const ProgramFolder folder(u"/opt/vesk/"_s);
    const QString separator = QDir::separator();
    EXPECT_EQ(folder.path(), QDir::toNativeSeparators(u"/opt/vesk"_s));
    // A leading separator does not make the name absolute: it is joined below the program folder,
    // and backslashes count as separators on every platform.
    EXPECT_EQ(folder.filePath(u"\\Pravilnici\\Pravilnici.chm"_s),
              QDir::toNativeSeparators(u"/opt/vesk/Pravilnici/Pravilnici.chm"_s));
    // The expected path is put together piece by piece, so this check does not lean on
    // toNativeSeparators().
    EXPECT_EQ(folder.filePath(u"Ispisi/izracun.txt"_s), separator + u"opt"_s + separator +
                                                            u"vesk"_s + separator + u"Ispisi"_s +
                                                            separator + u"izracun.txt"_s);
    EXPECT_EQ(folder.filePath(u"Vesk.chm"_s), QDir::toNativeSeparators(u"/opt/vesk/Vesk.chm"_s));
}

TEST(ProgramFolderLocateTest, TheEnvironmentNamesTheFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("VESK_HOME", home.path().toLocal8Bit());
    EXPECT_EQ(ProgramFolder::locate().path(), QDir::toNativeSeparators(home.path()));
    // The environment belongs to the whole process; left set, it would steer later calls of
    // locate().
    qunsetenv("VESK_HOME");
}

} // namespace
} // namespace vesk
