// What vesk-calc does with its streams: a failed write to standard output is a failure with
// its own status, "--report -" puts the report there, a batch of zeros ends at once, and a
// batch's progress shows on a terminal only.
#include "support/CalcProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// Runs vesk-calc with its standard streams tied to special devices and checks the exit status and
// the text on each stream. /dev/full makes writes fail, /dev/zero gives input without an end, and
// a pseudo-terminal stands in for a user's screen. The Terminal must outlive the run that writes
// to it, and its text is read after that run has ended.
constexpr int kOutputFailed = 3;

TEST(CliStreams, AFullDiskFailsEveryCommand) {
    // Short output may stay in a buffer until it is flushed, so a command that checks only its
    // writes could miss the full disk.
    const QStringList kCommands[] = {
        {u"services"_s},
        {u"services"_s, u"--json"_s},
        {u"help"_s},
        {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"1000000"_s},
        {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"1000000"_s, u"--json"_s},
        {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"1000000"_s, u"--report"_s, u"-"_s},
        {u"batch"_s, cliDataPath(u"batch-mixed-input.csv"_s)},
    };
    for (const QStringList& arguments : kCommands) {
        const CalcRun run = runCalcInto(arguments, u"/dev/full"_s, {});
        EXPECT_EQ(run.status, kOutputFailed) << arguments.join(u' ').toStdString();
        // Only the end is compared, which leaves room for messages printed before the output
        // failed.
        EXPECT_TRUE(
            run.err.endsWith("vesk-calc: standardni izlaz ne može se pisati: No space left on "
                             "device\n"))
            << run.err.toStdString();
    }
}

TEST(CliStreams, ReportOnStandardOutputIsTheReportFile) {
    // The list stops at --report on purpose: each run appends the target.
    const QStringList price{u"price"_s,  u"--service"_s, u"KonzA"_s,  u"--value"_s,
                            u"500000"_s, u"--variant"_s, u"lowest"_s, u"--report"_s};
    const CalcRun run = runCalc(price + QStringList{u"-"_s});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    bool written = false;
    EXPECT_EQ(run.out, goldenBytes(u"report-konza-lowest.report"_s, {}, &written));
    // The report and the JSON would both claim standard output, so the pair is refused.
    const CalcRun withJson = runCalc(price + QStringList{u"-"_s, u"--json"_s});
    EXPECT_EQ(withJson.status, 1);
}

TEST(CliStreams, ABatchOfZerosEndsAtTheFirstMebibyte) {
    // /dev/zero holds no line break, so it is one endless record, and without the length limit the
    // run would not finish.
    const CalcRun run = runCalc({u"batch"_s, u"/dev/zero"_s});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("vesk-calc: redak 1: zapis je dulji od 1 MiB\n"))
        << run.err.toStdString();
}

// A terminal of the test's own: the batch's standard error is its other end.
class Terminal {
public:
    // The other end can be opened only after grantpt and unlockpt. If a step fails, the path stays
    // empty, which the test checks before use.
    Terminal() {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0) {
            m_path = QString::fromLocal8Bit(ptsname(m_master));
            // Held open so that what the batch wrote stays readable after it ended.
            m_slave = open(ptsname(m_master), O_RDWR | O_NOCTTY);
        }
    }
    ~Terminal() {
        if (m_slave >= 0) {
            close(m_slave);
        }
        if (m_master >= 0) {
            close(m_master);
        }
    }
    // A copy would close the same descriptors a second time.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const QString& path() const { return m_path; }

    // Takes what is waiting, so a second call returns only newer text. Without O_NONBLOCK the last
    // read would wait forever: m_slave is still open, so no end of file comes.
    QByteArray written() const {
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        QByteArray text;
        char block[4096];
        for (ssize_t got = 0; (got = read(m_master, block, sizeof(block))) > 0;) {
            text.append(block, got);
        }
        return text;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

TEST(CliStreams, BatchProgressShowsOnATerminalOnly) {
    const QStringList batch{u"batch"_s, cliDataPath(u"batch-stdin-input.csv"_s)};
    const Terminal terminal;
    ASSERT_FALSE(terminal.path().isEmpty());
    const CalcRun shown = runCalcInto(batch, {}, terminal.path());
    EXPECT_EQ(shown.status, 0);
    const QByteArray progress = terminal.written();
    EXPECT_TRUE(progress.contains("obrađeno redaka: ")) << progress.toStdString();
    EXPECT_TRUE(progress.contains(" redaka/s")) << progress.toStdString();

    // The same batch without a terminal must leave standard error empty.
    const CalcRun piped = runCalc(batch);
    EXPECT_EQ(piped.status, 0);
    EXPECT_TRUE(piped.err.isEmpty()) << piped.err.toStdString();
}

} // namespace
} // namespace vesk::testing_support
