// "vesk-calc register": what "price" wrote recorded at once, rebuilt from the documents of a
// program folder, listed as a table and as JSON, filtered, and one entry's status changed;
// every output against its golden file, with the temporary folder written as <folder>.
#include "support/CalcProcess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// SetUp prices two documents through calc(), and each test then runs "register" over them. Every
// call is a new process, and the register lives on between calls in the temporary data folder, so
// the calls of one test build on each other and their order matters.
class CliRegister : public ::testing::Test {
protected:
    // The skip comes before the first run of vesk-calc, so the user's own register is not touched.
    // A failed assertion inside price() ends only that call, but gtest then leaves out the test
    // body.
    void SetUp() override {
        if (!dataFolderFollowsXdg()) {
            GTEST_SKIP() << "the register is the user's one file in the system's data folder "
                            "(AppData\\Local on Windows), which XDG_DATA_HOME does not move, so "
                            "a test cannot give vesk-calc a register of its own";
        }
        // The folder must exist before price() is called, which writes into it and does not create
        // it.
        ASSERT_TRUE(QDir().mkpath(programFolder() + u"/Ispisi"_s));
        price(u"vrtic"_s,
              {u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1500000"_s, u"--category"_s, u"III"_s,
               u"--variant"_s, u"middle"_s, u"--name"_s, u"Vrtić Đurđevac"_s},
              QDate(2024, 2, 1));
        price(u"most"_s,
              {u"--service"_s, u"Gkons"_s, u"--value"_s, u"2500000"_s, u"--category"_s, u"IV"_s,
               u"--variant"_s, u"highest"_s, u"--currency"_s, u"EUR"_s, u"--name"_s,
               u"Most preko Save"_s},
              QDate(2024, 3, 10));
    }

    QString programFolder() const { return m_folder.filePath(u"program"_s); }

    // Whether the user's data folder, where vesk-calc keeps the register, is where
    // XDG_DATA_HOME says, as calc() sets it.
    bool dataFolderFollowsXdg() const {
        // Qt reads the variable from this process, so it is set here for a moment and put back. An
        // unset variable comes back as a null array and is unset again, not left as an empty
        // value.
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(u"data"_s)));
        // The location has to be asked for before the old value is restored, or the answer would
        // describe the user's own folder.
        const bool follows =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) ==
            m_folder.filePath(u"data"_s);
        if (before.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", before);
        }
        return follows;
    }

    // A saved calculation and its PDF in "Ispisi", dated `day`.
    void price(const QString& name, const QStringList& options, QDate day) {
        // Both documents share one stem and differ only in suffix, and both get the same date
        // below.
        const QString stem = programFolder() + u"/Ispisi/"_s + name;
        const CalcRun run =
            calc(QStringList{u"price"_s} + options +
                 QStringList{u"--save"_s, stem + u".vesk"_s, u"--pdf"_s, stem + u".pdf"_s});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        for (const QString& suffix : {u".vesk"_s, u".pdf"_s}) {
            // setFileTime works only on an open file, and ReadWrite opens it without truncating
            // what was just written.
            QFile file(stem + suffix);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                file.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime));
        }
    }

    CalcRun calc(const QStringList& arguments) {
        // The environment starts from the system's and moves the settings, the data and the
        // program folder into m_folder. SOURCE_DATE_EPOCH is fixed because entries recorded by
        // "price" carry the day it ran, which must not change between test runs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, m_folder.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, m_folder.filePath(u"data"_s));
        environment.insert(u"VESK_HOME"_s, programFolder());
        environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1710410400"_s);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VESK_CALC_PATH), arguments);
        // Standard input is closed at once, so the program would meet its end instead of waiting
        // for input.
        process.closeWriteChannel();
        process.waitForFinished(60000);
        // The temporary folder has another name in each run; without the replacement no output
        // holding a path could match a golden file.
        const auto hidden = [this](QByteArray bytes) {
            return bytes.replace(m_folder.path().toUtf8(), "<folder>");
        };
        return {hidden(process.readAllStandardOutput()), hidden(process.readAllStandardError()),
                process.exitCode()};
    }

    // The expected status picks the stream: standard output for 0, standard error otherwise. A
    // golden file reported as written in this run fails the test, even though its bytes then
    // match.
    void expectGolden(const QStringList& arguments, const QString& golden, int status) {
        const CalcRun run = calc(arguments);
        EXPECT_EQ(run.status, status) << run.err.toStdString();
        bool written = false;
        const QByteArray& actual = status == 0 ? run.out : run.err;
        EXPECT_EQ(goldenBytes(golden, actual, &written).toStdString(), actual.toStdString())
            << golden.toStdString();
        EXPECT_FALSE(written) << "written " << golden.toStdString();
    }

    QTemporaryDir m_folder;
};

// The steps share one register. The dates that the March filter needs come from the rebuild, and
// the accepted entry exists only after --set-status.
TEST_F(CliRegister, ListsWhatTheRebuildFoundFiltersItAndChangesAStatus) {
    // "price" recorded what it wrote, on the day it ran.
    expectGolden({u"register"_s}, u"register-priced.txt"_s, 0);
    // The rebuild takes the documents' own dates and keeps the entries' numbers.
    expectGolden({u"register"_s, u"--rebuild"_s}, u"register-rebuild.txt"_s, 0);
    expectGolden({u"register"_s}, u"register-table.txt"_s, 0);
    // The search is typed with "dj" where the document's name has "đ".
    expectGolden({u"register"_s, u"--json"_s, u"--search"_s, u"djurdjevac"_s},
                 u"register-search.json"_s, 0);
    // The documents are dated 1 February and 10 March, so only the second lies within these
    // bounds.
    expectGolden({u"register"_s, u"--from"_s, u"2024-03-01"_s, u"--to"_s, u"2024-03-31"_s},
                 u"register-march.txt"_s, 0);
    // The status is typed without its diacritic here and with it in the filter that follows, so
    // both spellings must be accepted.
    expectGolden({u"register"_s, u"--set-status"_s, u"1"_s, u"prihvacena"_s, u"--note"_s,
                  u"potpisan ugovor"_s},
                 u"register-set-status.txt"_s, 0);
    expectGolden({u"register"_s, u"--status"_s, u"prihvaćena"_s}, u"register-accepted.txt"_s, 0);
    // A rebuild keeps the statuses and notes the documents do not hold.
    expectGolden({u"register"_s, u"--rebuild"_s}, u"register-rebuild.txt"_s, 0);
    // The golden file is the one used before the second rebuild, so a status or note lost in it
    // would show here.
    expectGolden({u"register"_s, u"--status"_s, u"prihvaćena"_s}, u"register-accepted.txt"_s, 0);
}

TEST_F(CliRegister, RefusesWhatItCannotDo) {
    struct Case {
        QStringList arguments;
        const char* said; // the first line on standard error; the usage follows
    };
    // 2024-02-30 has the right form but is no real day, and gets the same message as a wrongly
    // written date. The last case asks for a list and a rebuild at once, which are separate modes.
    const QList<Case> usage{
        {{u"--status"_s, u"otvorena"_s},
         "vesk-calc: nepoznat status otvorena: jedan od \"u izradi\", \"poslana\", "
         "\"prihvaćena\", \"odbijena\", \"istekla\""},
        {{u"--from"_s, u"1.3.2024."_s},
         "vesk-calc: --from prima datum kao GGGG-MM-DD, ne 1.3.2024."},
        {{u"--to"_s, u"2024-02-30"_s}, "vesk-calc: --to prima datum kao GGGG-MM-DD, ne 2024-02-30"},
        {{u"--set-status"_s, u"1"_s}, "vesk-calc: --set-status traži broj i status"},
        {{u"--set-status"_s, u"x"_s, u"poslana"_s},
         "vesk-calc: --set-status prima broj stavke, ne x"},
        {{u"--note"_s, u"x"_s}, "vesk-calc: --note ide uz --set-status"},
        {{u"--rebuild"_s, u"--json"_s},
         "vesk-calc: register ispisuje popis, mijenja jednu stavku (--set-status) ili gradi "
         "registar (--rebuild): jedno od toga"},
    };
    for (const Case& c : usage) {
        const CalcRun run = calc(QStringList{u"register"_s} + c.arguments);
        EXPECT_EQ(run.status, 1) << c.said;
        // Only the first line is compared, so a change to the usage text does not touch these
        // cases.
        EXPECT_EQ(run.err.left(run.err.indexOf('\n')).toStdString(), std::string(c.said));
        EXPECT_TRUE(run.out.isEmpty());
    }
    // 9 is a well-formed number, but only two calculations were recorded. That ends with 2, where
    // wrong arguments end with 1.
    expectGolden({u"register"_s, u"--set-status"_s, u"9"_s, u"poslana"_s},
                 u"register-no-entry.err"_s, 2);
}

} // namespace
} // namespace vesk::testing_support
