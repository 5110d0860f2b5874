/*
 * Tests how a calculation is stored as a text report and then viewed, on real files in the report
 * folder. The file name comes from the job name, or from the service title while the job name is
 * the placeholder. When that name is taken a question follows: overwrite, add a number, or close
 * the box and write nothing. A successful store leaves its path in m_documents; viewReport() opens
 * that path and clears it once the desktop has taken it.
 */
#include "documents/ReportCommands.h"

#include "CommandFixture.h"
#include "FileFixtures.h"
#include "documents/CalculationReport.h"
#include "documents/Cp1250.h"
#include "model/BoxPosition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

const QString kOverwriteTitle = u" Natpisati ili stvoriti novu datoteku"_s;
// Answers are positions in the question's captions, checked below as "Na&tpiši" and "&Nova".
constexpr int kOverwrite = 0;
constexpr int kNew = 1;

class StoreReport : public CommandTest {
protected:
    std::optional<QString> store(Calculation& c) {
        return storeReport(m_context, c.state, m_documents);
    }
    QString report(const QString& name) const { return QDir(reports()).filePath(name); }
};

// The amount is checked before the folder is made, so a refusal leaves no trace on disk.
TEST_F(StoreReport, WithNoChosenAmountAsksForNormHoursAndCreatesNothing) {
    Calculation c = withChosenAmount(buildingDesign(), u"0"_s);
    m_boxes.expectMessage(u" Nema norma sati"_s);
    EXPECT_FALSE(store(c));
    EXPECT_EQ(m_boxes.messages().back().x, belowButton(m_geometry, 13).x);
    EXPECT_EQ(m_boxes.messages().back().y, belowButton(m_geometry, 13).y);
    EXPECT_FALSE(QFileInfo::exists(reports()));
    EXPECT_TRUE(m_documents.lastDocumentPath.isEmpty());
}

TEST_F(StoreReport, WritesTheReportNamedAfterTheServiceTitleInLowerCase) {
    Calculation c = buildingDesign();
    c.state.jobName = kJobNamePlaceholder;
    const auto path = store(c);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, report(u"arhitektonski projekt zgrade.txt"_s));
    EXPECT_EQ(m_documents.lastDocumentPath, *path);
    // The expected bytes come from the report functions themselves, with the test clock's date, so
    // this checks that the file holds exactly their output and not how the report is laid out.
    EXPECT_EQ(fileBytes(*path), encodeLines(reportLines(c.state, {kTestVersion, m_clock.today()})));
    EXPECT_EQ(filesIn(reports()), QStringList{u"arhitektonski projekt zgrade.txt"_s});
    ASSERT_EQ(m_boxes.notes().size(), 1U);
    EXPECT_EQ(m_boxes.notes().back(),
              u"Izračun je pohranjen u "_s + QDir::toNativeSeparators(*path));
}

// The title's first word, "TEHNIČKO", is left out of this file name. Each "Nova" takes the next
// number, 2 and then 3, while overwriting goes back to the name without a number, so three files
// remain.
TEST_F(StoreReport, NewNumbersTwoThenThreeAndOverwriteReplacesTheFirst) {
    Calculation c = consultingArchitects();
    ASSERT_TRUE(store(c));
    m_boxes.expectMessage(kOverwriteTitle, kNew);
    EXPECT_EQ(store(c), report(u"savjetovanje investitora - arhitekti2.txt"_s));
    m_boxes.expectMessage(kOverwriteTitle, kNew);
    EXPECT_EQ(store(c), report(u"savjetovanje investitora - arhitekti3.txt"_s));

    const BoxRequest& question = m_boxes.messages().back();
    EXPECT_EQ(question.text, u"Datoteka tog naziva već postoji.\r\nŽelite li ju natpisati?\r\n"
                             u"Ako je vaš odgovor 'Nova' nazivu će biti dodan redni broj"_s);
    EXPECT_EQ(question.captions, (QStringList{u"Na&tpiši"_s, u"&Nova"_s}));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, BoxButtons::YesNoOrClose);
    EXPECT_EQ(question.x, m_geometry.windowLeft() + divideTwips(m_geometry.windowWidth(), 3));
    EXPECT_EQ(question.y, m_geometry.windowTop() + divideTwips(m_geometry.windowHeight(), 10));

    // Another amount makes the new content recognisable, so an overwritten file can be told from
    // an untouched one.
    Calculation changed = withChosenAmount(c, u"30.000,00"_s);
    m_boxes.expectMessage(kOverwriteTitle, kOverwrite);
    EXPECT_EQ(store(changed), report(u"savjetovanje investitora - arhitekti.txt"_s));
    EXPECT_TRUE(
        fileBytes(report(u"savjetovanje investitora - arhitekti.txt"_s)).contains("30.000,00"));
    EXPECT_EQ(filesIn(reports()).size(), 3);
}

TEST_F(StoreReport, ClosingTheOverwriteQuestionWritesNothing) {
    Calculation c = consultingArchitects();
    const auto first = store(c);
    ASSERT_TRUE(first);
    const QByteArray earlier = fileBytes(*first);
    // Cleared so that a path set by the cancelled store would be noticed.
    m_documents.lastDocumentPath.clear();
    m_boxes.expectMessage(kOverwriteTitle, kBoxClosed);
    EXPECT_FALSE(store(c));
    EXPECT_EQ(filesIn(reports()), QStringList{QFileInfo(*first).fileName()});
    EXPECT_EQ(fileBytes(*first), earlier);
    EXPECT_TRUE(m_documents.lastDocumentPath.isEmpty());
    EXPECT_EQ(m_boxes.notes().back(), u"Pohrana je otkazana: ništa nije zapisano."_s);
}

// 126 "č" are 252 bytes and 300 letters 300: with ".txt" both pass the 255 bytes of a name.
TEST_F(StoreReport, ALongNameIsCutToFitTheFileSystemButStaysWholeInTheReport) {
    // A "č" takes two bytes in UTF-8, so the limit has to be counted in bytes: 126 x 2 + 4 = 256
    // is one too many.
    for (const QString& typed : {QString(126, u'č'), QString(300, u'a')}) {
        Calculation c = buildingDesign();
        c.state.jobName = typed;
        const auto path = store(c);
        ASSERT_TRUE(path) << typed.size();
        const QString name = QFileInfo(*path).fileName();
        EXPECT_LE(name.toUtf8().size(), 255);
        EXPECT_TRUE(name.endsWith(u".txt"_s));
        // Half a "č" would not decode back to the letter typed, and the comparison would fail.
        EXPECT_TRUE(typed.startsWith(name.chopped(4))) << "cut at a character's end";
        EXPECT_TRUE(fileBytes(*path).contains(encodeLines({typed}).chopped(2)))
            << "the whole name inside";

        m_boxes.expectMessage(kOverwriteTitle, kNew);
        const auto numbered = store(c);
        ASSERT_TRUE(numbered);
        // The number is added to the whole shortened name, so the cut has to leave room for the
        // digit as well.
        EXPECT_EQ(QFileInfo(*numbered).fileName(), name.chopped(4) + u"2.txt"_s);
    }
    EXPECT_EQ(filesIn(reports()).size(), 4);
}

TEST_F(StoreReport, NumberingCountsAnEarlierReportWrittenInOtherCase) {
    createFile(report(u"ARHITEKTONSKI PROJEKT ZGRADE.TXT"_s));
    Calculation c = buildingDesign();
    c.state.jobName = kJobNamePlaceholder;
    // Where the file system tells case (Linux) the lower-case name is free: no question. Where
    // it does not (Windows) the upper-case report holds that name already.
    if (!QFileInfo::exists(report(u"arhitektonski projekt zgrade.txt"_s))) {
        ASSERT_TRUE(store(c));
    }
    // Counted after the optional first store: with both spellings on disk there are 2 files and
    // the new report gets 3; with a single file it gets 2.
    const qsizetype earlier = filesIn(reports()).size();
    m_boxes.expectMessage(kOverwriteTitle, kNew);
    EXPECT_EQ(store(c), report(u"arhitektonski projekt zgrade%1.txt"_s.arg(earlier + 1)));
}

TEST_F(StoreReport, ANameBoxWithSeparatorsStaysInsideTheReportFolder) {
    // Each dot and slash in these names turns into an underscore, so "../x/y" becomes "___x_y".
    for (const QString& typed : {u"../x/y"_s, u".."_s, u"/etc/passwd"_s}) {
        Calculation c = buildingDesign();
        c.state.jobName = typed;
        const auto path = store(c);
        ASSERT_TRUE(path) << typed.toStdString();
        EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(reports()).absoluteFilePath());
    }
    EXPECT_EQ(filesIn(reports()),
              (QStringList{u"__.txt"_s, u"___x_y.txt"_s, u"_etc_passwd.txt"_s}));
    // The program folder may hold nothing but "Ispisi", so a file written beside the report folder
    // would show up.
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"Ispisi"_s});
}

TEST_F(StoreReport, AFailedOverwriteKeepsTheEarlierReportAndIsNotReportedAsStored) {
    Calculation c = consultingArchitects();
    const auto first = store(c);
    ASSERT_TRUE(first);
    const QByteArray earlier = fileBytes(*first);
    m_documents.lastDocumentPath.clear();
    // The folder refuses writes as long as this object lives, so it is created after the first
    // store.
    ReadOnlyFolder readOnly(reports());
    if (!readOnly.holds()) {
        GTEST_SKIP() << "this system lets the tests write into a read-only folder";
    }
    Calculation changed = withChosenAmount(c, u"30.000,00"_s);
    // Two boxes in this order: the question, and then the failure once overwriting has been
    // chosen.
    m_boxes.expectMessage(kOverwriteTitle, kOverwrite);
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(store(changed));
    const BoxRequest& failure = m_boxes.messages().back();
    // The text is an error number, a space and a description. The number is left open because the
    // folder can be closed to writing in more than one way.
    EXPECT_TRUE(QRegularExpression(u"^\\d+ \\S.*$"_s).match(failure.text).hasMatch())
        << failure.text.toStdString();
    EXPECT_TRUE(failure.captions.isEmpty());
    // The old report must survive the failed write, so storing may not empty it first.
    EXPECT_EQ(fileBytes(*first), earlier);
    EXPECT_TRUE(m_documents.lastDocumentPath.isEmpty());
}

TEST_F(StoreReport, AReportFolderThatCannotBeMadeShowsTheSystemError) {
    createFile(reports()); // a regular file where the folder belongs
    Calculation c = buildingDesign();
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(store(c));
    // Either error fits a file in the folder's place, so both numbers are accepted.
    EXPECT_TRUE(m_boxes.messages().back().text.startsWith(QString::number(EEXIST) + u" "_s) ||
                m_boxes.messages().back().text.startsWith(QString::number(ENOTDIR) + u" "_s))
        << m_boxes.messages().back().text.toStdString();
}

// The test holds the folder's lock file itself, as another window would during a store. The
// command gives up with the busy message, and the lock file stays the only one in the folder.
TEST_F(StoreReport, AnotherWindowWritingInTheFolderMakesTheFileBusy) {
    QDir().mkpath(reports());
    QLockFile other(QDir(reports()).filePath(u".vesk.lock"_s));
    ASSERT_TRUE(other.tryLock());
    Calculation c = buildingDesign();
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(store(c));
    EXPECT_EQ(m_boxes.messages().back().text,
              u"Datoteku koristi drugi program!\rZa nastavak pohrane zatvorite ju."_s);
    EXPECT_EQ(filesIn(reports()), QStringList{u".vesk.lock"_s});
}

// A successful view clears the path, so the second click has nothing to open. It gets the message
// about a file already viewed, and the desktop still has a single entry.
TEST_F(StoreReport, ViewOpensTheLastReportOnceThenSaysItIsGone) {
    Calculation c = buildingDesign();
    const auto path = store(c);
    ASSERT_TRUE(path);
    m_positioned.setPressedButton(14);
    EXPECT_TRUE(viewReport(m_context, m_documents));
    EXPECT_EQ(m_desktop.opened, QStringList{*path});
    EXPECT_TRUE(m_documents.lastDocumentPath.isEmpty());

    m_boxes.expectMessage(u" Datoteka nije za uvid"_s);
    EXPECT_FALSE(viewReport(m_context, m_documents));
    EXPECT_EQ(m_boxes.messages().back().text,
              u"Uvid u ovu datoteku je već izvršen pa je nema u memoriji!\r"
              u"Ako je nužno poslužite se izbornikom 'Datoteke -> Pregled'"_s);
    EXPECT_EQ(m_boxes.messages().back().x, belowButton(m_geometry, 14).x);
    EXPECT_EQ(m_desktop.opened.size(), 1);
}

// Three outcomes of a view: no program opens the report and its path is kept, the next try opens
// it, and a report deleted from disk gets a message of its own.
TEST_F(StoreReport, AViewThatOpensNothingSaysWhyAndCountsNothing) {
    Calculation c = buildingDesign();
    const auto path = store(c);
    ASSERT_TRUE(path);
    m_positioned.setPressedButton(14);
    m_desktop.opens = false;
    m_boxes.expectMessage(u" Nema programa za uvid"_s);
    EXPECT_FALSE(viewReport(m_context, m_documents));
    const BoxRequest& box = m_boxes.messages().back();
    EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(*path))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(u"Nedostaje program koji otvara datoteke vrste .txt"_s));
    EXPECT_EQ(box.x, belowButton(m_geometry, 14).x);
    EXPECT_EQ(m_documents.lastDocumentPath, *path) << "not counted as viewed";

    m_desktop.opens = true;
    EXPECT_TRUE(viewReport(m_context, m_documents)) << "the next click opens it";
    EXPECT_EQ(m_desktop.opened, QStringList{*path});

    Calculation other = consultingArchitects();
    const auto gone = store(other);
    ASSERT_TRUE(gone);
    // Deleted while its path is still remembered, unlike a second view, where the path itself has
    // been cleared.
    QFile::remove(*gone);
    m_boxes.expectMessage(u" Datoteke nema"_s);
    EXPECT_FALSE(viewReport(m_context, m_documents));
    EXPECT_EQ(m_boxes.messages().back().text,
              u"Tražena datoteka nije nađena!\r"_s + QDir::toNativeSeparators(*gone));
}

} // namespace
} // namespace vesk
