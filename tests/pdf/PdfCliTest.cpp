// vesk-calc price --pdf: the same calculation as --report, as a PDF; a path that cannot be
// written is refused and reported.
#include "PopplerTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// The starting status of -1 marks a run that gave no result; it differs from the 0, 1 and 2 the
// tests expect.
struct CalcRun {
    int status = -1;
    QString err;
};

// Runs the program to its end and returns its exit code and standard error. The environment goes
// to the child process alone, so a test can change it without touching the others.
CalcRun
runVeskCalc(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VESK_CALC_PATH), arguments);
    // With its input closed, a program that reads standard input meets the end at once instead of
    // waiting until the time runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        // Reached after 60 seconds without an end, and also when the program could not be started.
        // The error text is then empty, so status -1 is the sign to look for.
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(PdfCliTest, ThePdfHoldsTheReportsFigures) {
    QTemporaryDir folder;
    const QString report = folder.filePath(u"r.txt"_s);
    const QString pdf = folder.filePath(u"r.pdf"_s);
    // As on a machine without a desktop session: Qt's note about it is not the user's concern.
    QProcessEnvironment noSession = QProcessEnvironment::systemEnvironment();
    noSession.remove(u"XDG_RUNTIME_DIR"_s);
    // One run writes both files, so the figures compared below come from the same calculation.
    const CalcRun run =
        runVeskCalc({u"price"_s, u"--service"_s, u"Gkons"_s, u"--value"_s, u"2500000"_s,
                     u"--category"_s, u"IV"_s, u"--variant"_s, u"highest"_s, u"--name"_s,
                     u"Most preko Save, Đurđevac"_s, u"--report"_s, report, u"--pdf"_s, pdf},
                    noSession);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Success must also be silent: a single warning on standard error fails the test.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The report is in code page 1250, so its bytes are decoded before its figures are looked up
    // in the PDF's text.
    QStringDecoder decode("windows-1250");
    const QString text = pdfText(pdf);
    for (const QString& figure : figuresOf(decode(file.readAll()))) {
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString();
    }
    // The name has letters outside ASCII, which must come back out of the PDF as the same text.
    EXPECT_TRUE(text.contains(u"Most preko Save, Đurđevac"_s));
}

TEST(PdfCliTest, AnUnwritablePathIsRefusedAndNothingIsLeft) {
    QTemporaryDir folder;
    // The folder named missing is not created, so the file cannot be opened for writing. The
    // program must not make the folder itself, nor leave a partial file behind.
    const QString pdf = folder.filePath(u"missing/r.pdf"_s);
    const CalcRun run =
        runVeskCalc({u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1500000"_s,
                     u"--category"_s, u"II"_s, u"--variant"_s, u"middle"_s, u"--pdf"_s, pdf});
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // A dash is refused as an argument, with status 1, where a path that fails on writing gives 2.
    const CalcRun toOutput =
        runVeskCalc({u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1500000"_s,
                     u"--category"_s, u"II"_s, u"--pdf"_s, u"-"_s});
    EXPECT_EQ(toOutput.status, 1);
    EXPECT_TRUE(toOutput.err.contains(u"--pdf prima ime datoteke"_s)) << toOutput.err.toStdString();
}

// A fontconfig that knows no font at all: the document is still set in the program's own
// DejaVu Sans, regular and bold, embedded.
TEST(PdfCliTest, TheDocumentsFontComesWithTheProgram) {
    QTemporaryDir folder;
    QFile config(folder.filePath(u"fonts.conf"_s));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" +
                 folder.filePath(u"cache"_s).toUtf8() + "</cachedir></fontconfig>\n");
    // Closing flushes the buffered text to the disk before the program reads the file.
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"FONTCONFIG_FILE"_s, config.fileName());
    const QString pdf = folder.filePath(u"r.pdf"_s);
    const CalcRun run =
        runVeskCalc({u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1500000"_s,
                     u"--category"_s, u"II"_s, u"--variant"_s, u"middle"_s, u"--pdf"_s, pdf},
                    environment);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList names;
    // The font's name is the first column of a row; empty sections are skipped so that leading
    // blanks do not count as a column.
    for (const QString& row : pdfFonts(pdf)) {
        names.append(row.section(u' ', 0, 0, QString::SectionSkipEmpty));
    }
    // contains() on a list compares whole entries, so DejaVuSans-Bold alone does not satisfy the
    // check for the regular font.
    EXPECT_TRUE(names.contains(u"DejaVuSans"_s)) << names.join(u", "_s).toStdString();
    EXPECT_TRUE(names.contains(u"DejaVuSans-Bold"_s)) << names.join(u", "_s).toStdString();
}

} // namespace
} // namespace vesk
