/*
 * Tests the viewer that runs the help program in separate processes, then the help program itself,
 * started directly. The viewer's window count is compared with the child processes Linux lists
 * under /proc, and a shell script or /bin/true takes the help program's place where only the
 * arguments or the ending matter. The program's own tests give it damaged files and wrong options,
 * and check its exit code and its output.
 */
#include "help/launcher/HelpProcessViewer.h"

#include "ApplicationEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vesk {
namespace {

// Initialising this constant registers the environment before main runs; the pointer itself is not
// read afterwards. A QCoreApplication is enough here, since the help windows belong to other
// processes.
[[maybe_unused]] const auto* const kEnvironment = testing_support::registerEnvironment(
    new testing_support::ApplicationEnvironment<QCoreApplication>("help_launcher"));

const QString kHelpProgram = QStringLiteral(VESK_HELP_BINARY);

// The processes this test has started and not yet reaped (Linux).
QList<qint64> childProcesses() {
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Linux lists a child under the thread that started it, so the lists of all threads are
    // joined. Reading only the main thread's list could miss a process started elsewhere.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        // A thread can end between the folder listing and this open; its list is then passed over.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& pid : file.readAll().split(' ')) {
            // The kernel puts a space after each number: "812 813 " splits into "812", "813" and
            // an empty piece, which must not be counted as a child.
            if (!pid.trimmed().isEmpty())
                children.append(pid.trimmed().toLongLong());
        }
    }
    return children;
}

QString helpData(const char* name) {
    return QStringLiteral(VESK_HELP_DATA "/") + QString::fromUtf8(name);
}

TEST(HelpProcessViewerTest, PassesTheTopicOnlyAsAContextId) {
    const QString file = helpData("fixture.chm");
    // A topic reaches the command line only as a decimal number that fits 32 unsigned bits,
    // rewritten in plain form: " 1021 " loses its spaces and "0042" becomes "42". 4294967295 is
    // the largest accepted; one more drops the topic, and the file still opens without it.
    // "--quiet" must be dropped too, or the help program would take it for an option, and so are
    // digits of another script.
    const struct {
        const char* topic;
        QStringList arguments;
    } cases[] = {
        {"", {file}},
        {"1021", {file, "--topic", "1021"}},
        {" 1021 ", {file, "--topic", "1021"}},
        {"0042", {file, "--topic", "42"}},
        {"4294967295", {file, "--topic", "4294967295"}},
        {"4294967296", {file}},
        {"-5", {file}},
        {"12a", {file}},
        {"--quiet", {file}},
        {"١٢", {file}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(HelpProcessViewer::helpArguments(file, QString::fromUtf8(c.topic)), c.arguments);
    }
    // A relative name is resolved against the current folder of this process, so the argument does
    // not depend on the folder the help program runs in.
    EXPECT_EQ(HelpProcessViewer::helpArguments(QStringLiteral("rel/Vesk.chm"), {}).front(),
              QDir::current().absoluteFilePath(QStringLiteral("rel/Vesk.chm")));
}

TEST(HelpProcessViewerTest, FindsTheProgramThroughTheEnvironment) {
    qputenv("VESK_HELP_PROGRAM", kHelpProgram.toUtf8());
    EXPECT_EQ(HelpProcessViewer::locateHelpProgram(), kHelpProgram);
    // The variable now names an existing data file. The result must be empty, not a program found
    // in some other place.
    qputenv("VESK_HELP_PROGRAM", helpData("fixture.chm").toUtf8());
    EXPECT_EQ(HelpProcessViewer::locateHelpProgram(), QString());
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this line and the
    // variable does not leak into later tests.
    qunsetenv("VESK_HELP_PROGRAM");
}

TEST(HelpProcessViewerTest, StartsVeskHelpAndClosesAllItsWindows) {
    // The counts below cover all children of the test process, so one left by an earlier test
    // would falsify them.
    ASSERT_TRUE(childProcesses().isEmpty());
    HelpProcessViewer viewer(kHelpProgram);
    ASSERT_TRUE(viewer.openHelpFile(helpData("fixture.chm"), QStringLiteral("1021")));
    ASSERT_TRUE(viewer.openHelpFile(helpData("nodefault.chm"), QString()));
    EXPECT_EQ(viewer.windowCount(), 2);
    QTest::qWait(300); // the windows stay open on their own
    const QList<qint64> first = childProcesses();
    EXPECT_EQ(first.size(), 2);
    EXPECT_EQ(viewer.windowCount(), 2);

    ASSERT_TRUE(viewer.openHelpFile(helpData("fixture.chm"), QStringLiteral("1030")));
    EXPECT_EQ(viewer.windowCount(), 2) << "a file's second opening replaces its window";
    const QList<qint64> second = childProcesses();
    EXPECT_EQ(second.size(), 2);
    // Both lists hold two numbers, so only their difference shows that a new process took the
    // place of the old one; the size of two shows that the old one was also reaped.
    EXPECT_NE(second, first);

    viewer.closeAll();
    EXPECT_EQ(viewer.windowCount(), 0);
    // No events are processed in between, so closeAll must have ended and reaped the processes by
    // the time it returns. An ended but unreaped child would still be listed.
    EXPECT_TRUE(childProcesses().isEmpty());
}

// The help window opens on the screen of the program's window: the viewer names a point of it.
TEST(HelpProcessViewerTest, NamesThePointOfTheScreenToOpenOn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = folder.filePath(QStringLiteral("argumenti.txt"));
    QFile script(folder.filePath(QStringLiteral("pomoc.sh")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes each argument on a line of its own, so an argument split in two or joined
    // to another would show in the comparison below.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record.toUtf8() + "\"\n");
    // Closing writes out the buffered text and is needed before the start: Linux refuses to
    // execute a file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    HelpProcessViewer viewer(script.fileName());
    // A screen left of or above the primary one has negative coordinates, so the sign must survive
    // into "2300,-40".
    viewer.setScreenPoint([] { return QPoint(2300, -40); });
    ASSERT_TRUE(viewer.openHelpFile(helpData("fixture.chm"), QStringLiteral("1021")));
    // The count falls to zero once the script has ended, so the record is complete when it is
    // read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.windowCount() == 0; }, 5000));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QFileInfo(helpData("fixture.chm")).absoluteFilePath(),
                           QStringLiteral("--topic"), QStringLiteral("1021"),
                           QStringLiteral("--near"), QStringLiteral("2300,-40")}));
}

TEST(HelpProcessViewerTest, ForgetsWindowsThatEnded) {
    HelpProcessViewer viewer(QStringLiteral("/bin/true"));
    ASSERT_TRUE(viewer.openHelpFile(helpData("fixture.chm"), QString()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.windowCount() == 0; }, 5000));
}

TEST(HelpProcessViewerTest, StartsNothingWithoutAFileOrAProgram) {
    HelpProcessViewer viewer(kHelpProgram);
    EXPECT_FALSE(viewer.openHelpFile(helpData("nema.chm"), QString()));
    EXPECT_FALSE(viewer.openHelpFile(helpData("."), QString()));
    HelpProcessViewer noProgram{QString()};
    EXPECT_FALSE(noProgram.openHelpFile(helpData("fixture.chm"), QString()));
    HelpProcessViewer badProgram(helpData("nema-programa"));
    EXPECT_FALSE(badProgram.openHelpFile(helpData("fixture.chm"), QString()));
    // Counts cannot be negative, so a sum of zero proves that no failed opening left a window
    // entry in any of the three viewers.
    EXPECT_EQ(viewer.windowCount() + noProgram.windowCount() + badProgram.windowCount(), 0);
}

// vesk-help itself on files it cannot show: it ends on its own, with a code
// that says why, or at worst by a crash of its own.
TEST(VeskHelpProgramTest, EndsWithAnErrorOnFilesItCannotShow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile fixture(helpData("fixture.chm"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll();
    // The file is closed as the lambda returns, so its bytes are on disk before the help program
    // is started on it.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };

    // The exit code names the cause: 2 when no file is given, 3 when the file is missing or is not
    // a help file, 4 when the archive has no pages.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode; // -1: any failure, a crash included
    } cases[] = {
        {"missing file", {folder.filePath("nema.chm")}, 3},
        {"not a help file", {write("tekst.chm", "Ovo nije datoteka pomoći.")}, 3},
        {"archive without pages", {helpData("picturesonly.chm")}, 4},
        {"cut after the header", {write("pola.chm", whole.first(whole.size() / 2))}, -1},
        {"cut inside the header", {write("glava.chm", whole.first(100))}, -1},
        {"no file named", {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess help;
        help.start(kHelpProgram, QStringList{"--quiet"} + c.arguments);
        // A timeout leaves the test here, and destroying the QProcess then kills the program that
        // is still running.
        ASSERT_TRUE(help.waitForFinished(10000)) << "still showing a window";
        if (c.exitCode >= 0) {
            EXPECT_EQ(help.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(help.exitCode(), c.exitCode);
        } else {
            // The exit code means nothing after a crash, so the exit status is looked at first.
            EXPECT_TRUE(help.exitStatus() == QProcess::CrashExit || help.exitCode() != 0);
        }
    }
}

TEST(VeskHelpProgramTest, SpeaksCroatianOnTheCommandLine) {
    const struct {
        QStringList arguments;
        int exitCode;
        const char* output; // on standard output for --help, else on standard error
    } cases[] = {
        {{"--help"}, 0, "Upotreba: vesk-help [opcije] datoteka"},
        {{"-h"}, 0, "--topic <broj>  otvara stranicu s tim brojem konteksta"},
        {{"--nepoznata", "a.chm"}, 2, "vesk-help: nepoznata opcija --nepoznata"},
        {{"--topic"}, 2, "vesk-help: opcija --topic traži broj konteksta"},
        {{"--near"}, 2, "vesk-help: opcija --near traži točku zaslona x,y"},
        {{"--near", "10;20", "a.chm"}, 2, "vesk-help: opcija --near traži točku zaslona x,y"},
        {{}, 2, "vesk-help: nije zadana datoteka pomoći"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        QProcess help;
        help.start(kHelpProgram, c.arguments);
        ASSERT_TRUE(help.waitForFinished(10000));
        EXPECT_EQ(help.exitCode(), c.exitCode);
        // The expected code also picks the stream, so a right message on the wrong stream fails.
        const QString output = QString::fromUtf8(c.exitCode == 0 ? help.readAllStandardOutput()
                                                                 : help.readAllStandardError());
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.output))) << output.toStdString();
        // These words come from the English help text of Qt's command line parser; finding one
        // means that part of the output was left untranslated.
        for (const char* english : {"Usage", "Options:", "Arguments:", "Displays"})
            EXPECT_FALSE(output.contains(QString::fromUtf8(english))) << english;
    }
}

} // namespace
} // namespace vesk
