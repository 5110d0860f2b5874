// "price --save" writes the job file the window writes; "open" replays it as the window does.
#include "../jobfile/JobBench.h"
#include "jobfile/JobFile.h"
#include "jobfile/JobReplay.h"
#include "support/CalcProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// An unreadable file and an empty one both come back as an empty array, so a check that the bytes
// are not empty also fails when the file was never written.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper alone: when the open fails the test is marked failed, but
// its caller carries on. The file is closed on return, so a vesk-calc started afterwards reads all
// the bytes.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A complete calculation with a chosen variant, to which tests append --save or --json. Run
// without either, it gives the text that a replay of the saved job must match.
const QStringList kJob{u"price"_s,      u"--entry"_s,     u"Arhitekti/Projekti zgrada"_s,
                       u"--value"_s,    u"2500000"_s,     u"--category"_s,
                       u"III"_s,        u"--deviation"_s, u"20"_s,
                       u"--variant"_s,  u"highest"_s,     u"--increase"_s,
                       u"10"_s,         u"--exclude"_s,   u"2"_s,
                       u"--currency"_s, u"EUR"_s,         u"--name"_s,
                       u"Kuca Horvat"_s};

// Each test gets a fixture object and so a temporary folder of its own, which is removed with the
// object; file names need to be unique only within one test.
class CliJobFile : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
};

TEST_F(CliJobFile, ASavedPriceOpensToTheSameOutputAndTheSameWindow) {
    const QString job = path(u"posao.vesk"_s);
    // Both runs carry --json, so their outputs can be compared byte for byte. The status is
    // asserted, since everything below reads the file this run saves.
    const CalcRun priced = runCalc(kJob + QStringList{u"--save"_s, job, u"--json"_s});
    ASSERT_EQ(priced.status, 0) << priced.err.toStdString();
    const CalcRun opened = runCalc({u"open"_s, job, u"--json"_s});
    EXPECT_EQ(opened.status, 0) << opened.err.toStdString();
    EXPECT_EQ(opened.out, priced.out);
    EXPECT_TRUE(opened.err.isEmpty());

    const CalcRun text = runCalc({u"open"_s, job});
    EXPECT_EQ(text.out, runCalc(kJob).out);

    // The window opens it to the same figures.
    const JobCheck check = checkJob(fileBytes(job), u"0.1.0"_s);
    ASSERT_TRUE(check.checked) << check.error.toStdString();
    EXPECT_TRUE(check.checked->differences.isEmpty());
    JobBench window;
    // adopt() returns its error as text, and an empty string compares equal to QString(). The
    // assertion on check.checked has to come first, because it is dereferenced here and below.
    ASSERT_EQ(window.document.adopt(*check.checked, job), QString());
    EXPECT_EQ(shownResults(window.session.state()), check.checked->job.results);
}

// A calculation saved before a variant was chosen has nothing to store: open refuses its report
// as price does, in text and in JSON, and writes no file.
TEST_F(CliJobFile, AReportWithoutAChosenAmountIsRefusedAsPriceRefusesIt) {
    // There is no --variant here. Saving such a job still ends with 0; it is the report that both
    // commands refuse.
    const QStringList job{u"price"_s,  u"--service"_s,  u"Gtlo"_s, u"--value"_s,
                          u"220000"_s, u"--category"_s, u"III"_s};
    const QString saved = path(u"bez-odabira.vesk"_s);
    ASSERT_EQ(runCalc(job + QStringList{u"--save"_s, saved}).status, 0);
    const QString report = path(u"izvjestaj.txt"_s);
    // The empty list is the text run, the other the JSON run. Both commands get the same report
    // path, so one check at the end of a round covers the two of them.
    for (const QStringList& output : {QStringList{}, QStringList{u"--json"_s}}) {
        const CalcRun priced = runCalc(job + QStringList{u"--report"_s, report} + output);
        const CalcRun opened =
            runCalc(QStringList{u"open"_s, saved, u"--report"_s, report} + output);
        EXPECT_EQ(priced.status, 2);
        EXPECT_EQ(opened.status, priced.status);
        EXPECT_EQ(opened.out, priced.out);
        EXPECT_EQ(opened.err, priced.err);
        // The refusal changes streams with the format: standard error for text, standard output
        // for JSON.
        EXPECT_TRUE((output.isEmpty() ? opened.err : opened.out).contains(" Nema norma sati"));
        EXPECT_FALSE(QFile::exists(report));
    }
}

// The window is driven through its entry, value, category and middle button, and the "price" run
// below states the same four choices as options. Its output must equal what "open" prints.
TEST_F(CliJobFile, AJobSavedInTheWindowOpensOnTheCommandLine) {
    JobBench window;
    window.session.selection().chooseMenuEntry(u"Arhitekti/Projekti zgrada");
    window.session.input().editInput(u"2500000"_s);
    window.session.options().categoryClicked(Category::III);
    window.commands.runToolbarCommand(ToolbarButton::Middle);
    const QString job = path(u"prozor.vesk"_s);
    ASSERT_EQ(window.document.save(job), QString());

    const CalcRun opened = runCalc({u"open"_s, job});
    EXPECT_EQ(opened.status, 0) << opened.err.toStdString();
    EXPECT_EQ(opened.out,
              runCalc({u"price"_s, u"--entry"_s, u"Arhitekti/Projekti zgrada"_s, u"--value"_s,
                       u"2500000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s})
                  .out);

    const QString report = path(u"izracun.txt"_s);
    EXPECT_EQ(runCalc({u"open"_s, job, u"--report"_s, report}).status, 0);
    EXPECT_FALSE(fileBytes(report).isEmpty());
}

TEST_F(CliJobFile, ChangedStoredFiguresEndWithTheirOwnStatusAndBothFigures) {
    const QString job = path(u"izmijenjen.vesk"_s);
    ASSERT_EQ(runCalc(kJob + QStringList{u"--save"_s, job}).status, 0);
    QJsonObject root = QJsonDocument::fromJson(fileBytes(job)).object();
    QJsonObject results = root.value(u"rezultati"_s).toObject();
    QJsonArray figures = results.value(u"figures"_s).toArray();
    // The expected message names the stored and the recomputed figure, so the real amount has to
    // be read before its row is overwritten.
    const QString amount = figures.last().toArray().at(1).toString();
    figures.replace(figures.size() - 1, QJsonArray{u"Odabrani iznos"_s, u"1,00"_s});
    // The Qt JSON getters return copies. The changed array must go back into its object, and that
    // object into the root, or the file would be written with its old figures.
    results.insert(u"figures"_s, figures);
    root.insert(u"rezultati"_s, results);
    writeBytes(job, QJsonDocument(root).toJson());

    const CalcRun opened = runCalc({u"open"_s, job});
    // Status 4 sets changed figures apart from a file that cannot be opened, which ends with 1.
    // The calculation is still printed, with the recomputed amounts.
    EXPECT_EQ(opened.status, 4);
    EXPECT_TRUE(opened.err.contains(("Odabrani iznos: spremljeno 1,00, sada " + amount).toUtf8()))
        << opened.err.toStdString();
    EXPECT_EQ(opened.out, runCalc(kJob).out) << "the recomputed calculation is printed";
}

// What "open" cannot read, a damaged, newer, missing or unnamed file, ends with 1; a "price" whose
// --save fails ends with 2.
TEST_F(CliJobFile, FilesThatCannotBeOpenedAndSavesThatFail) {
    const QString damaged = path(u"ostecen.vesk"_s);
    writeBytes(damaged, "{\"format\": ");
    const CalcRun broken = runCalc({u"open"_s, damaged});
    EXPECT_EQ(broken.status, 1);
    EXPECT_TRUE(broken.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(broken.err).contains(u"oštećena"_s)) << broken.err.toStdString();

    const QString job = path(u"novi.vesk"_s);
    ASSERT_EQ(runCalc(kJob + QStringList{u"--save"_s, job}).status, 0);
    QJsonObject root = QJsonDocument::fromJson(fileBytes(job)).object();
    // Counting from kJobSchema keeps this file one schema ahead when the constant is raised.
    root.insert(u"shema"_s, kJobSchema + 1);
    writeBytes(job, QJsonDocument(root).toJson());
    const CalcRun newer = runCalc({u"open"_s, job});
    EXPECT_EQ(newer.status, 1);
    EXPECT_TRUE(QString::fromUtf8(newer.err).contains(u"novija inačica"_s));

    EXPECT_EQ(runCalc({u"open"_s, path(u"nema.vesk"_s)}).status, 1);
    EXPECT_EQ(runCalc({u"open"_s}).status, 1);

    // The target is the temporary folder itself, a path that exists but cannot be written as a
    // file.
    const CalcRun unsaved = runCalc(kJob + QStringList{u"--save"_s, m_folder.path()});
    EXPECT_EQ(unsaved.status, 2);
    EXPECT_TRUE(unsaved.err.contains("--save")) << unsaved.err.toStdString();
}

} // namespace
} // namespace vesk::testing_support
