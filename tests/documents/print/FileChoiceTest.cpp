/*
 * Checks how a file is chosen in a dialog and how paths are judged. A filter text is split into
 * entries and a mode word becomes an open or save mode; chooseFile combines both with a start
 * folder, asks the dialogs it is given and returns their answer. The last tests take single paths
 * and check whether they exist and which extension the file name has.
 */
#include "documents/print/FileChoice.h"

#include "FileFixtures.h"
#include "PrintFakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

TEST(FileFilters, EntriesAreSplitAtBarsAndNeedExactlyOneOpeningParenthesis) {
    struct Case {
        const char* name;
        QString text;
        QList<FileFilter> filters;
    };
    // An entry is trimmed and kept whole as the label, while the pattern is what stands inside the
    // parentheses: "B (*.b)" stays the label and yields "*.b". Patterns joined by a semicolon are
    // not separated.
    const Case cases[] = {
        {"the filter in use",
         u"Text Files (*.txt) | All Files (*.*)"_s,
         {{u"Text Files (*.txt)"_s, u"*.txt"_s}, {u"All Files (*.*)"_s, u"*.*"_s}}},
        {"blanks around bars",
         u"  A (*.a)|B (*.b)   "_s,
         {{u"A (*.a)"_s, u"*.a"_s}, {u"B (*.b)"_s, u"*.b"_s}}},
        {"an entry without parentheses is left out",
         u"Everything | Text (*.txt)"_s,
         {{u"Text (*.txt)"_s, u"*.txt"_s}}},
        {"an entry with two is left out",
         u"Odd ((*.x)) | Text (*.txt)"_s,
         {{u"Text (*.txt)"_s, u"*.txt"_s}}},
        {"several patterns stay one",
         u"Docs (*.txt;*.htm)"_s,
         {{u"Docs (*.txt;*.htm)"_s, u"*.txt;*.htm"_s}}},
        {"no closing parenthesis runs to the end",
         u"Text (*.txt"_s,
         {{u"Text (*.txt"_s, u"*.txt"_s}}},
        {"empty entries", u" | |"_s, {}},
        {"empty text", u""_s, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseFileFilters(c.text), c.filters) << c.name;
    }
}

TEST(FileDialogMode, OpenAndSaveInAnyCaseOthersNone) {
    struct Case {
        QString mode;
        std::optional<FileDialogMode> expected;
    };
    // Case is ignored but the whole word must match, so the trailing blank in "open " gives no
    // mode.
    const Case cases[] = {
        {u"open"_s, FileDialogMode::Open}, {u"Open"_s, FileDialogMode::Open},
        {u"OPEN"_s, FileDialogMode::Open}, {u"save"_s, FileDialogMode::Save},
        {u"sAvE"_s, FileDialogMode::Save}, {u"print"_s, std::nullopt},
        {u"open "_s, std::nullopt},        {u""_s, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileDialogMode(c.mode), c.expected) << c.mode.toStdString();
    }
}

// The temporary folder plays the program folder, and the scripted dialogs record the requests and
// return a preset answer. GoogleTest builds a new fixture for each test, so neither folder
// contents nor requests carry over.
class ChooseFile : public ::testing::Test {
protected:
    QString choose(const QString& mode, const QString& start) {
        return chooseFile(m_dialogs, mode, start, kTextFileFilter, program());
    }
    QString program() const { return m_folder.path(); }

    QTemporaryDir m_folder;
    ScriptedDialogs m_dialogs;
};

TEST_F(ChooseFile, StartsInAnExistingFolderElseInTheProgramFolder) {
    const QString reports = program() + u"/Ispisi"_s;
    QDir().mkpath(reports);
    createFile(program() + u"/plain.txt"_s);
    struct Case {
        const char* name;
        QString start;
        QString folder;
    };
    // An existing folder is passed on exactly as written, with or without its separator; the
    // fallback has none.
    const Case cases[] = {
        {"existing folder with a separator", reports + u"/"_s, reports + u"/"_s},
        {"existing folder", reports, reports},
        {"missing folder", program() + u"/Ponude/"_s, program()},
        {"a file is no folder", program() + u"/plain.txt"_s, program()},
        {"empty", u""_s, program()},
    };
    for (const Case& c : cases) {
        // The cases share one list of requests, so without clearing it front() would still be the
        // request of the first case.
        m_dialogs.requests.clear();
        choose(u"Open"_s, c.start);
        ASSERT_EQ(m_dialogs.requests.size(), 1u) << c.name;
        EXPECT_EQ(m_dialogs.requests.front().folder, c.folder) << c.name;
    }
}

TEST_F(ChooseFile, OpenAndSaveAreTitledAndFilteredAndTheAnswerComesBack) {
    m_dialogs.answer = program() + u"/Ispisi/a.txt"_s;
    // The title follows from the mode and not from the spelling passed in: "open" gives "Open" and
    // "SAVE" gives "Save".
    EXPECT_EQ(choose(u"open"_s, program()), m_dialogs.answer);
    EXPECT_EQ(choose(u"SAVE"_s, program()), m_dialogs.answer);
    ASSERT_EQ(m_dialogs.requests.size(), 2u);
    const FileDialogRequest& open = m_dialogs.requests[0];
    EXPECT_EQ(open.mode, FileDialogMode::Open);
    EXPECT_EQ(open.title, u"Open"_s);
    EXPECT_EQ(open.filters, parseFileFilters(kTextFileFilter));
    EXPECT_EQ(m_dialogs.requests[1].mode, FileDialogMode::Save);
    EXPECT_EQ(m_dialogs.requests[1].title, u"Save"_s);

    m_dialogs.answer.clear();
    EXPECT_TRUE(choose(u"Open"_s, program()).isEmpty()) << "a cancelled dialog";
}

TEST_F(ChooseFile, AnUnknownModeShowsNoDialog) {
    // The answer is filled in so that an empty result shows it was not handed on.
    m_dialogs.answer = u"/never"_s;
    EXPECT_TRUE(choose(u"print"_s, program()).isEmpty());
    EXPECT_TRUE(m_dialogs.requests.empty());
}

TEST(FolderExists, FoldersAndFilesExistAndATrailingSeparatorNamesAFolder) {
    QTemporaryDir root;
    const QString folder = root.path() + u"/Ispisi"_s;
    const QString file = root.path() + u"/report.txt"_s;
    QDir().mkpath(folder);
    createFile(file);
    struct Case {
        QString path;
        bool exists;
    };
    // A plain file passes here, though chooseFile does not accept one as a start folder. With a
    // separator behind it the path names a folder, and the same file no longer counts.
    const Case cases[] = {
        {folder, true},
        {folder + u"/"_s, true},
        {file, true},
        {file + u"/"_s, false},
        {root.path() + u"/Ponude"_s, false},
        {root.path() + u"/Ponude/"_s, false},
        {u""_s, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderExists(c.path), c.exists) << c.path.toStdString();
    }
}

TEST(FileExtension, IsTheFilesOwnAfterItsLastPeriod) {
    struct Case {
        QString path;
        QString extension;
    };
    // Periods before the last separator do not count, so "stari.txt/Ispisi/ponuda" has no
    // extension. A period at the very end gives an empty one too, and "arhiva.tar.gz" gives just
    // "gz".
    const Case cases[] = {
        {u"/home/ana/Vesk/Ispisi/kuća.txt"_s, u"txt"_s},
        {u"/home/ana/v1.2.htm/Ispisi/ponuda br 3.txt"_s, u"txt"_s},
        {u"/home/ana/stari.txt/Ispisi/ponuda"_s, u""_s},
        {u"/home/ana/Ispisi/stranica.htm"_s, u"htm"_s},
        {u"/home/ana/Ispisi/stranica.html"_s, u"html"_s},
        {u"/home/ana/Ispisi/arhiva.tar.gz"_s, u"gz"_s},
        {u"/home/ana/Ispisi/točka."_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExtension(c.path), c.extension) << c.path.toStdString();
    }
}

} // namespace
} // namespace vesk
