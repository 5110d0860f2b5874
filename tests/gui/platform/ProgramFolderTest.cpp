/*
 * Tests how the program picks the folder it writes to and how paths inside it are formed. The
 * choice is a ranking: VESK_HOME, then a writable program folder that is not an installation, then
 * an earlier data folder that holds documents, then "Vesk" in the user's documents. Most tests
 * pass these candidates to choose as plain strings and build the folders that matter under a
 * temporary root; ready, which may create the folder, and locate, which reads the environment, are
 * tried separately.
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
        ASSERT_TRUE(m_root.isValid());
        m_writable = m_root.filePath(u"portable"_s);
        m_readOnly = m_root.filePath(u"installed"_s);
        ASSERT_TRUE(QDir().mkpath(m_writable) && QDir().mkpath(m_readOnly));
        // The owner may list and enter this folder but not create files in it, like a program
        // folder under system control.
        QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::ExeOwner);
    }
    // The write permission comes back before m_root is destroyed and removes the whole tree.
    void TearDown() override {
        QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_root;
    QString m_writable;
    QString m_readOnly;
};

// The documents of earlier versions' per-user data folder keep it; else an installed
// program writes into "Vesk" in the user's documents.
ChosenFolder chosen(const QString& home, const QString& executable, const QString& earlier = {},
                    const QString& documents = u"/home/ana/Dokumenti"_s) {
    // The documents come before the earlier folder here but after it in this helper's parameters;
    // all four are strings, so a mix-up would still compile.
    return ProgramFolder::choose({home, executable, documents, earlier});
}

TEST_F(ProgramFolderTest, VeskHomeFirstThenAWritableProgramFolderThenTheDocuments) {
    const QString documents = u"/home/ana/Dokumenti"_s;
    const QString inDocuments = u"/home/ana/Dokumenti/Vesk"_s;
    struct Case {
        const char* name;
        QString home;
        QString executable;
        QString documents;
        QString path;
        FolderRule rule;
    };
    // The first case offers a writable program folder as well, which shows that VESK_HOME wins.
    // The last one shows that a trailing slash does not end up doubled in the path.
    const std::vector<Case> cases{
        {"VESK_HOME", u"/srv/vesk"_s, m_writable, documents, u"/srv/vesk"_s, FolderRule::VeskHome},
        {"portable", {}, m_writable, documents, m_writable, FolderRule::Portable},
        {"missing program folder",
         {},
         m_root.filePath(u"missing"_s),
         documents,
         inDocuments,
         FolderRule::Documents},
        {"no program folder", {}, {}, documents, inDocuments, FolderRule::Documents},
        {"documents with a trailing slash",
         {},
         {},
         u"/home/ana/Dokumenti/"_s,
         inDocuments,
         FolderRule::Documents},
    };
    for (const Case& c : cases) {
        const ChosenFolder folder = chosen(c.home, c.executable, {}, c.documents);
        EXPECT_EQ(folder.path, c.path) << c.name;
        EXPECT_EQ(folder.rule, c.rule) << c.name;
    }
}

TEST_F(ProgramFolderTest, AnEarlierDataFolderWithDocumentsStays) {
    const QString earlier = m_root.filePath(u"share/Vesk/Vesk"_s);
    ASSERT_TRUE(QDir().mkpath(earlier + u"/Ispisi"_s) && QDir().mkpath(earlier + u"/Ponude"_s));
    ASSERT_TRUE(QDir().mkpath(earlier + u"/Pravilnici"_s));
    // Opening for writing creates an empty file, and the temporary closes it at the end of the
    // statement; what counts is which files exist, not what they contain.
    QFile(earlier + u"/Pravilnici/PravilnikA.pdf"_s).open(QIODevice::WriteOnly);
    QFile(earlier + u"/Ponude/.ponuda br 1.lock"_s).open(QIODevice::WriteOnly);
    EXPECT_EQ(chosen({}, {}, earlier).rule, FolderRule::Documents)
        << "empty document folders, regulations and a lock are no documents";

    // One visible file in Ponude is enough to turn the decision, yet the folder still ranks below
    // VESK_HOME and a portable program, as the last two checks show.
    QFile(earlier + u"/Ponude/ponuda br 1.txt"_s).open(QIODevice::WriteOnly);
    EXPECT_EQ(chosen({}, {}, earlier).path, earlier);
    EXPECT_EQ(chosen({}, {}, earlier).rule, FolderRule::EarlierDataFolder);
    EXPECT_EQ(chosen(u"/srv/vesk"_s, {}, earlier).rule, FolderRule::VeskHome);
    EXPECT_EQ(chosen({}, m_writable, earlier).rule, FolderRule::Portable);
}

TEST_F(ProgramFolderTest, AProgramFolderThatCannotBeWrittenLeavesTheDocuments) {
    // Permissions do not bind a user such as root, for whom the folder would count as writable and
    // portable.
    if (QFileInfo(m_readOnly).isWritable()) {
        GTEST_SKIP() << "running as a user who may write everywhere";
    }
    EXPECT_EQ(chosen({}, m_readOnly).rule, FolderRule::Documents);
}

// Root may write into /usr/local/bin; an installed program still keeps its documents in the
// user's documents. A bin/ without the installed data beside it is a portable copy.
TEST_F(ProgramFolderTest, AnInstalledProgramNeverWritesBesideItsExecutable) {
    // Installed means that share/vesk exists beside bin: prefix/bin has it and usb/bin does not,
    // though both can be written.
    const QString installed = m_root.filePath(u"prefix/bin"_s);
    ASSERT_TRUE(QDir().mkpath(installed) && QDir().mkpath(m_root.filePath(u"prefix/share/vesk"_s)));
    EXPECT_EQ(chosen({}, installed).rule, FolderRule::Documents);
    EXPECT_EQ(chosen(u"/srv/vesk"_s, installed).path, u"/srv/vesk"_s);
    const QString portable = m_root.filePath(u"usb/bin"_s);
    ASSERT_TRUE(QDir().mkpath(portable));
    EXPECT_EQ(chosen({}, portable).path, portable);
}

// The Windows installer puts a per-user program in a folder the user may write; its uninstaller
// tells it from the portable zip's folder.
TEST_F(ProgramFolderTest, AProgramTheWindowsInstallerPutWritesIntoTheDocuments) {
    const QString installed = m_root.filePath(u"AppData/Local/Programs/Vesk"_s);
    ASSERT_TRUE(QDir().mkpath(installed));
    // Checked before and after the uninstaller appears, so that this file alone accounts for the
    // change from portable to documents.
    EXPECT_EQ(chosen({}, installed).rule, FolderRule::Portable);
    QFile uninstaller(QDir(installed).filePath(u"Vesk-uninstall.exe"_s));
    ASSERT_TRUE(uninstaller.open(QIODevice::WriteOnly));
    uninstaller.close();
    EXPECT_EQ(chosen({}, installed).path, u"/home/ana/Dokumenti/Vesk"_s);
    EXPECT_EQ(chosen(u"/srv/vesk"_s, installed).path, u"/srv/vesk"_s);
}

// Neither "Dokumenti" nor "Vesk" exists yet, so ready has to create the parent too. A folder named
// by VESK_HOME is left uncreated.
TEST_F(ProgramFolderTest, OnlyTheDocumentsFolderIsCreated) {
    const QString documents = m_root.filePath(u"Dokumenti"_s);
    const ProgramFolder folder =
        ProgramFolder::ready({documents + u"/Vesk"_s, FolderRule::Documents});
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    const QString home = m_root.filePath(u"nowhere"_s);
    ProgramFolder::ready({home, FolderRule::VeskHome});
    EXPECT_FALSE(QFileInfo::exists(home));
}

// The trailing slash of the folder and the leading backslash of the file must merge into one
// separator, and either kind of slash is accepted in the input.
TEST(ProgramFolderPathTest, DocumentPathsUseThePlatformsSeparator) {
    const ProgramFolder folder(u"/opt/vesk/"_s);
    const QString separator = QDir::separator();
    EXPECT_EQ(folder.path(), QDir::toNativeSeparators(u"/opt/vesk"_s));
    EXPECT_EQ(folder.filePath(u"\\Pravilnici\\Pravilnici.chm"_s),
              QDir::toNativeSeparators(u"/opt/vesk/Pravilnici/Pravilnici.chm"_s));
    // Spelled out with the separator, so that this check does not depend on toNativeSeparators for
    // the expected value.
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
    // The variable belongs to the whole process and would otherwise reach tests that run later;
    // the check above is an EXPECT, so its failure does not skip this line.
    qunsetenv("VESK_HOME");
}

} // namespace
} // namespace vesk
