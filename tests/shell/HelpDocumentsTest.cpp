/*
 * Runs the help and regulation commands over temporary folders and fakes, then checks which path
 * was handed on and what the user was told. A command looks in the program folder first and in the
 * installed folders after it, passes a .chm to the viewer or a .pdf to the desktop, and reports a
 * failure through the scripted boxes. Expected boxes are announced before the command runs. Tests
 * that walk a table of cases build a new Desk for each round, so no recorded call carries over.
 * The last tests call the file search directly.
 */
#include "shell/HelpDocuments.h"

#include "ScriptedBoxes.h"
#include "model/DesignGeometry.h"
#include "model/PositionedBoxes.h"
#include "shell/SuppliedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// The leading space of these titles is part of the text the tests expect.
const QString kFileMissing = u" Datoteke nema"_s;
const QString kNoViewer = u" Nema programa za uvid"_s;
const QString kGetRegulation = u" Pravilnik uvijek pri ruci"_s;
const QString kRegulationsHelp = u"Pravilnici/Pravilnici.chm"_s;
const QString kDeviationsHelp = u"Pravilnici/Odstupanja.chm"_s;

// The designed window: width 11265 twips at top 2100.
constexpr BoxPoint kTwoThirdsAcross{7510, 2100};
constexpr BoxPoint kHalfAcross{5632, 2100}; // 5632.5, half to even

// Notes the request before it answers, so a refused file still counts as asked for. With opens set
// to false it plays a machine that has no viewer.
struct FakeHelp final : HelpViewer {
    std::vector<std::pair<QString, QString>> opened; // path, topic
    bool opens = true;

    bool openHelpFile(const QString& path, const QString& topic) override {
        opened.emplace_back(path, topic);
        return opens;
    }
    void closeAll() override {}
};

// A test can read the present state from busy, while restores would also show a pointer restored
// twice.
struct FakePointer final : BusyPointer {
    bool busy = false;
    int restores = 0;

    void showBusy() override { busy = true; }
    void restore() override {
        busy = false;
        ++restores;
    }
};

// Keeps a reference to the pointer, which must therefore outlive it.
struct FakeDesktop final : Desktop {
    explicit FakeDesktop(const FakePointer& pointer)
        : m_pointer(pointer) {}

    std::vector<QString> opened;
    std::vector<bool> busyWhileOpening;
    bool opens = true;

    bool openFile(const QString& path) override {
        opened.push_back(path);
        // Taken during the call, because the pointer is already restored by the time a test can
        // look.
        busyWhileOpening.push_back(m_pointer.busy);
        return opens;
    }
    // Returning false alone would look like a refused file, so a call that strays here or to
    // startProgram fails the test outright.
    bool openUrl(const QString&) override {
        ADD_FAILURE() << "no address is opened here";
        return false;
    }
    bool startProgram(const QString&, const QStringList&) override {
        ADD_FAILURE() << "no program is started here";
        return false;
    }

private:
    const FakePointer& m_pointer;
};

// Writes a file, with its folders, under `folder`.
void supply(const QString& folder, const QString& relativePath) {
    const QString path = QDir(folder).filePath(relativePath);
    // A failed ASSERT returns from this helper only; the calling test runs on without the file.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte is enough: the fakes note the path and do not open the file.
    file.write("x");
}

// Builds the expected path with the platform's own separators, the form in which the commands hand
// paths on.
QString inside(const QString& folder, const QString& relativePath) {
    return QDir::toNativeSeparators(QDir(folder).filePath(relativePath));
}

// The help documents over a program folder of their own, and an installed program's
// "<prefix>/bin" and "<prefix>/share/vesk" in a second folder.
struct Desk {
    // Members are built from top to bottom and destroyed in reverse, so each must stay below what
    // it is given: positioned below boxes and geometry, desktop below pointer, documents below
    // them all.
    ScriptedBoxes boxes;
    DesignGeometry geometry;
    PositionedBoxes positioned{boxes, geometry};
    CalcState state;
    QTemporaryDir program;
    QTemporaryDir prefix;
    FakeHelp help;
    FakePointer pointer;
    FakeDesktop desktop{pointer};
    // The program folder is searched before the installed ones. The state is read when a command
    // runs, not copied here, which lets a test change helpTopic on a finished Desk.
    HelpDocuments documents{state, positioned,
                            HelpDocumentsEnvironment{
                                program.path(), installedDocumentFolders(prefix.filePath(u"bin"_s)),
                                help, desktop, &pointer}};

    QString dataFolder() const { return prefix.filePath(u"share/vesk"_s); }
    void supply(const QString& relativePath) const {
        // The qualified name is needed: inside Desk a plain supply would find this member instead
        // of the free function.
        testing_support::supply(program.path(), relativePath);
    }
    QString path(const QString& relativePath) const { return inside(program.path(), relativePath); }
    bool regulationsFolderExists() const {
        return QFileInfo(QDir(program.path()).filePath(u"Pravilnici"_s)).isDir();
    }
    BoxPoint messagePoint(std::size_t index) const {
        const BoxRequest& box = boxes.messages().at(index);
        return {box.x, box.y};
    }
};

// One way to ask for a help file. run takes the documents as an argument so that the same case can
// be used on several Desks. missingAt is where the failure box must appear: 11265 * 2 / 3 = 7510
// across for all but F2, which uses half the width.
struct HelpCase {
    const char* name;
    std::function<void(HelpDocuments&)> run;
    QString file;
    BoxPoint missingAt;
};

// The file names are copied from the constants above, which are ready by then because objects in
// one file are initialised in the order they are written.
const std::vector<HelpCase> kHelpCases{
    {"F1", [](HelpDocuments& d) { d.openRegulations(); }, kRegulationsHelp, kTwoThirdsAcross},
    {"mnuPstand",
     [](HelpDocuments& d) { EXPECT_TRUE(d.runMenuCommand(MenuCommand::RegulationsHelp)); },
     kRegulationsHelp, kTwoThirdsAcross},
    {"mnuPstands",
     [](HelpDocuments& d) { EXPECT_TRUE(d.runMenuCommand(MenuCommand::ServiceRegulations)); },
     kRegulationsHelp, kTwoThirdsAcross},
    {"F2", [](HelpDocuments& d) { d.openServiceRegulations(); }, kRegulationsHelp, kHalfAcross},
    {"F3", [](HelpDocuments& d) { d.openDeviationsHelp(); }, kDeviationsHelp, kTwoThirdsAcross},
    {"mnuPodstup",
     [](HelpDocuments& d) { EXPECT_TRUE(d.runMenuCommand(MenuCommand::DeviationsHelp)); },
     kDeviationsHelp, kTwoThirdsAcross},
};

TEST(HelpDocumentsTest, EachKeyAndItemOpensItsHelpFileAtTheContents) {
    for (const HelpCase& c : kHelpCases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.supply(c.file);
        c.run(desk.documents);
        // Comparing the whole list also shows that the viewer was asked just once. The empty topic
        // stands for the contents page.
        EXPECT_EQ(desk.help.opened,
                  (std::vector<std::pair<QString, QString>>{{desk.path(c.file), QString()}}));
        EXPECT_EQ(desk.boxes.boxCount(), 0);
    }
}

// The other help file is there, so a key that opened the wrong one would not report. A file
// that is there but finds no viewer says what is missing.
TEST(HelpDocumentsTest, AMissingOrUnviewableHelpFileIsReportedOnTheWindowsTopEdge) {
    for (const HelpCase& c : kHelpCases) {
        SCOPED_TRACE(c.name);
        // Each round has its own Desk, as the first one leaves a box behind and the second one
        // changes the viewer's answer.
        for (const bool present : {false, true}) {
            Desk desk;
            desk.supply(c.file == kRegulationsHelp ? kDeviationsHelp : kRegulationsHelp);
            if (present) {
                desk.supply(c.file);
                desk.help.opens = false;
            }
            desk.boxes.expectMessage(present ? kNoViewer : kFileMissing);
            c.run(desk.documents);
            EXPECT_EQ(desk.messagePoint(0), c.missingAt);
            const QString text = desk.boxes.messages().at(0).text;
            if (present) {
                EXPECT_TRUE(text.contains(QDir::toNativeSeparators(desk.path(c.file))));
                EXPECT_TRUE(text.contains(u"Nedostaje program koji otvara datoteke vrste .chm"_s))
                    << text.toStdString();
            } else { // which file, where, and where the regulations come from
                // Only splits the name and does not look at the disk: Pravilnici/Odstupanja.chm
                // gives the file name Odstupanja.chm and the folder Pravilnici, which desk.path()
                // then places in the program folder.
                const QFileInfo file(c.file);
                EXPECT_TRUE(text.startsWith(u"Tražena datoteka nije nađena!\r"_s));
                EXPECT_TRUE(text.contains(u"„"_s + file.fileName() + u"”"_s)) << text.toStdString();
                EXPECT_TRUE(text.contains(QDir::toNativeSeparators(desk.path(file.path()))))
                    << text.toStdString();
                EXPECT_TRUE(text.contains(u"matične stranice struke"_s));
            }
            // A missing file is noticed before the viewer is asked, while an unviewable one is
            // found out only by asking.
            EXPECT_EQ(desk.help.opened.size(), present ? 1u : 0u);
        }
    }
}

TEST(HelpDocumentsTest, OnlyF2GoesToTheChosenServicesTopic) {
    Desk desk;
    desk.supply(kRegulationsHelp);
    // Stays set for the next three calls, so the two that ignore it do so by choice and not
    // because it is empty.
    desk.state.helpTopic = u"1021"_s;
    desk.documents.openServiceRegulations();
    desk.documents.runMenuCommand(MenuCommand::ServiceRegulations);
    desk.documents.openRegulations();
    desk.state.helpTopic.clear(); // after "&Pomoć" or "P&ostavke" was opened
    desk.documents.openServiceRegulations();

    const QString file = desk.path(kRegulationsHelp);
    EXPECT_EQ(desk.help.opened, (std::vector<std::pair<QString, QString>>{
                                    {file, u"1021"_s}, {file, {}}, {file, {}}, {file, {}}}));
}

TEST(HelpDocumentsTest, F2WithATopicReportsAMissingFileAtTheWindowsMiddle) {
    Desk desk;
    desk.state.helpTopic = u"1021"_s;
    // The box goes to half the window's width and to its top edge: 9000 / 2 = 4500 and 450. The
    // left edge of 600 is not added, which would give 5100.
    desk.geometry.setWindow({600, 450, 9000, 4320});
    desk.boxes.expectMessage(kFileMissing);
    desk.documents.openServiceRegulations();
    EXPECT_EQ(desk.messagePoint(0), (BoxPoint{4500, 450}));
    EXPECT_TRUE(desk.help.opened.empty());
}

// Ties a menu item to the regulation it must open, so that both ways of asking can be checked
// against one file.
struct PdfCase {
    MenuCommand item;
    Regulation regulation;
    QString file;
};

const std::vector<PdfCase> kPdfCases{
    {MenuCommand::PdfArchitects, Regulation::Architects, u"Pravilnici/PravilnikA.pdf"_s},
    {MenuCommand::PdfCivil, Regulation::CivilEngineers, u"Pravilnici/PravilnikG.pdf"_s},
    {MenuCommand::PdfMechanical, Regulation::MechanicalEngineers, u"Pravilnici/PravilnikS.pdf"_s},
    {MenuCommand::PdfElectrical, Regulation::ElectricalEngineers, u"Pravilnici/PravilnikE.pdf"_s},
};

TEST(HelpDocumentsTest, EachRegulationOpensInThePdfReaderUnderTheWaitPointer) {
    for (const PdfCase& c : kPdfCases) {
        SCOPED_TRACE(c.file.toStdString());
        Desk desk;
        desk.supply(c.file);
        // The file is asked for twice, by its menu item and directly, which is why the lists below
        // hold two entries.
        EXPECT_TRUE(desk.documents.runMenuCommand(c.item));
        desk.documents.openRegulationPdf(c.regulation);
        EXPECT_EQ(desk.desktop.opened,
                  (std::vector<QString>{desk.path(c.file), desk.path(c.file)}));
        EXPECT_EQ(desk.desktop.busyWhileOpening, (std::vector<bool>{true, true}));
        // The pointer must be back to normal after the second opening as well.
        EXPECT_FALSE(desk.pointer.busy);
        EXPECT_EQ(desk.boxes.boxCount(), 0);
        EXPECT_TRUE(desk.help.opened.empty());
    }
}

// The other three regulations are there, so an item that asked for the wrong one would
// not report.
TEST(HelpDocumentsTest, TheFirstMissingRegulationCreatesItsFolderAndSaysWhereToGetIt) {
    for (const PdfCase& c : kPdfCases) {
        SCOPED_TRACE(c.file.toStdString());
        Desk desk;
        // Supplying any regulation would create the folder, so the other files may come only after
        // the first attempt.
        ASSERT_FALSE(desk.regulationsFolderExists());
        // The first attempt shows two boxes: the file is missing, then where to get it.
        desk.boxes.expectMessage(kFileMissing);
        desk.boxes.expectMessage(kGetRegulation);
        desk.documents.openRegulationPdf(c.regulation);
        EXPECT_TRUE(desk.regulationsFolderExists());
        EXPECT_EQ(desk.messagePoint(0), kTwoThirdsAcross);
        EXPECT_EQ(desk.messagePoint(1), kTwoThirdsAcross);
        EXPECT_EQ(desk.boxes.messages().at(1).text,
                  u"Preuzmite pravilnik s matične stranice struke, imenujte ga na\r"
                  u"odgovarajući način i odložite u podmapu 'Pravilnici' - v. upute."_s);

        for (const PdfCase& other : kPdfCases) {
            if (other.file != c.file) {
                desk.supply(other.file);
            }
        }
        // The folder exists now, so only the missing file is reported and the advice is not
        // repeated: 2 boxes from the first attempt and 1 from this one make 3.
        desk.boxes.expectMessage(kFileMissing);
        desk.documents.openRegulationPdf(c.regulation);
        EXPECT_EQ(desk.boxes.messages().size(), 3u);
        EXPECT_TRUE(desk.desktop.opened.empty());
    }
}

TEST(HelpDocumentsTest, ARegulationTheReaderRefusesIsReportedOnce) {
    Desk desk;
    desk.supply(u"Pravilnici/PravilnikG.pdf"_s);
    desk.desktop.opens = false;
    desk.boxes.expectMessage(kNoViewer);
    desk.documents.openRegulationPdf(Regulation::CivilEngineers);
    EXPECT_EQ(desk.messagePoint(0), kTwoThirdsAcross);
    EXPECT_TRUE(desk.boxes.messages().at(0).text.contains(u"datoteke vrste .pdf"_s));
    // A refusal must restore the pointer too, and just once; otherwise the user would be left with
    // the wait pointer.
    EXPECT_EQ(desk.pointer.restores, 1);
    EXPECT_FALSE(desk.pointer.busy);
}

// Where no folder can be made (a file of that name stands there, or the program folder
// itself is gone) there is nowhere to put the regulation, so no advice follows.
TEST(HelpDocumentsTest, AFolderThatCannotBeCreatedGetsNoAdvice) {
    Desk desk;
    // Writes a plain file under the folder's name, so a folder of that name cannot be made.
    desk.supply(u"Pravilnici"_s);
    desk.boxes.expectMessage(kFileMissing);
    desk.documents.openRegulationPdf(Regulation::Architects);
    EXPECT_FALSE(desk.regulationsFolderExists());

    const QString gone = desk.program.filePath(u"gone"_s);
    // Has neither installed folders nor a busy pointer, so the command must also work without
    // them.
    HelpDocuments elsewhere(desk.state, desk.positioned,
                            HelpDocumentsEnvironment{gone, {}, desk.help, desk.desktop});
    desk.boxes.expectMessage(kFileMissing);
    elsewhere.openRegulationPdf(Regulation::Architects);
    // The command may add the regulations folder to a program folder, but must not bring back the
    // program folder itself.
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_EQ(desk.boxes.messages().size(), 2u);
}

TEST(HelpDocumentsTest, OtherMenuItemsAreNotTheirs) {
    Desk desk;
    for (const MenuCommand item :
         {MenuCommand::Manual, MenuCommand::UpdateCheck, MenuCommand::About, MenuCommand::Exit}) {
        // False says that the item was not handled; nothing may have been shown or opened on the
        // way.
        EXPECT_FALSE(desk.documents.runMenuCommand(item));
    }
    EXPECT_EQ(desk.boxes.boxCount(), 0);
    EXPECT_TRUE(desk.help.opened.empty());
    EXPECT_TRUE(desk.desktop.opened.empty());
}

TEST(HelpDocumentsTest, DocumentsOfAnInstalledProgramAreFoundInItsDataFolder) {
    Desk desk;
    // The program folder and the installed bin stay empty, so the search has to go on to its last
    // place.
    supply(desk.dataFolder(), kRegulationsHelp);
    supply(desk.dataFolder(), u"Pravilnici/PravilnikS.pdf"_s);
    desk.documents.openRegulations();
    desk.documents.openRegulationPdf(Regulation::MechanicalEngineers);
    ASSERT_EQ(desk.help.opened.size(), 1u);
    EXPECT_EQ(desk.help.opened[0].first, inside(desk.dataFolder(), kRegulationsHelp));
    EXPECT_EQ(desk.desktop.opened,
              (std::vector<QString>{inside(desk.dataFolder(), u"Pravilnici/PravilnikS.pdf"_s)}));

    // The user's own copy in the program folder comes first.
    desk.supply(kRegulationsHelp);
    // The installed copy is still there, so this shows the order of the search and not just that
    // the file can be found.
    desk.documents.openRegulations();
    EXPECT_EQ(desk.help.opened.at(1).first, desk.path(kRegulationsHelp));
}

TEST(SuppliedFilesTest, InstalledFoldersAreBesideTheProgramAndInItsShare) {
    EXPECT_EQ(installedDocumentFolders(u"/opt/vesk/bin"_s),
              (QStringList{QDir::toNativeSeparators(u"/opt/vesk/bin"_s),
                           QDir::toNativeSeparators(u"/opt/vesk/share/vesk"_s)}));
    // Without a program folder the list is empty, and no share folder is worked out from an empty
    // path.
    EXPECT_TRUE(installedDocumentFolders(QString()).isEmpty());
}

// The manual of a fresh install: in the per-user program folder there is nothing yet.
TEST(SuppliedFilesTest, TheManualIsFoundBesideTheProgramOrInTheDataFolder) {
    QTemporaryDir user;
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(u"bin"_s);
    // The order is the user's folder, then bin, then share/vesk. The file is supplied from the
    // back of the list forwards, so each new copy must win over the one found before.
    QStringList folders{user.path()};
    folders.append(installedDocumentFolders(bin));

    EXPECT_TRUE(findSuppliedFile(folders, u"Vesk.chm"_s).isEmpty());
    supply(prefix.filePath(u"share/vesk"_s), u"Vesk.chm"_s);
    EXPECT_EQ(findSuppliedFile(folders, u"Vesk.chm"_s),
              inside(prefix.filePath(u"share/vesk"_s), u"Vesk.chm"_s));
    supply(bin, u"Vesk.chm"_s);
    EXPECT_EQ(findSuppliedFile(folders, u"Vesk.chm"_s), inside(bin, u"Vesk.chm"_s));
}

// An empty folder is no folder, not the working directory; a folder is no file.
TEST(SuppliedFilesTest, OnlyFilesInNamedFoldersAreFound) {
    QTemporaryDir work;
    supply(work.path(), u"Vesk.chm"_s);
    ASSERT_TRUE(QDir(work.path()).mkdir(u"Pravilnici.chm"_s));
    const QString before = QDir::currentPath();
    // The working directory now holds a Vesk.chm, so an empty folder name taken as "here" would
    // find it.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    const QString fromEmpty = findSuppliedFile({QString()}, u"Vesk.chm"_s);
    // Put back before the checks and before the temporary folder goes, since the working directory
    // is shared by the whole test process.
    QDir::setCurrent(before);
    EXPECT_TRUE(fromEmpty.isEmpty());
    // The entry exists under the right name but is a directory, so existence alone must not be
    // enough.
    EXPECT_TRUE(findSuppliedFile({work.path()}, u"Pravilnici.chm"_s).isEmpty());
}

} // namespace
} // namespace vesk::testing_support
