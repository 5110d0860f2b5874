/*
 * Starts the calculator as a child process and collects its two output streams and exit code. The
 * public run functions differ in the settings folder, input and redirects they hand to one shared
 * helper, which sets the environment, starts the program, feeds it and waits for it. Runs without
 * a settings folder of their own share one temporary folder for the life of the test process.
 */
#include "CalcProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

namespace {

struct Redirects {
    QString outFile;
    QString errFile;
};

CalcRun run(const QString& configHome, const QStringList& arguments, const QByteArray& input,
            const Redirects& redirects = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, configHome);
    // The register of offers the documents written are recorded in, beside the settings.
    environment.insert(u"XDG_DATA_HOME"_s, configHome + u"/data"_s);
    // This is 10:00 UTC, an hour at which the local date is 14 March in time zones from UTC-10 to
    // UTC+13.
    environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1710410400"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!redirects.outFile.isEmpty()) {
        process.setStandardOutputFile(redirects.outFile);
    }
    if (!redirects.errFile.isEmpty()) {
        process.setStandardErrorFile(redirects.errFile);
    }
    process.start(QStringLiteral(VESK_CALC_PATH), arguments);
    CalcRun result;
    if (!process.waitForStarted()) {
        return result;
    }
    process.write(input);
    // A program that reads its input to the end would go on waiting without this end of file.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // A crash gives -1, as does a program that never started, so neither passes for exit code 0.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

const QString& emptySettingsHome() {
    static const QTemporaryDir kSettingsHome;
    static const QString kPath = kSettingsHome.path();
    return kPath;
}

} // namespace

CalcRun runCalc(const QStringList& arguments, const QByteArray& input) {
    return run(emptySettingsHome(), arguments, input);
}

CalcRun runCalcInto(const QStringList& arguments, const QString& outFile, const QString& errFile) {
    return run(emptySettingsHome(), arguments, {}, Redirects{outFile, errFile});
}

CalcRun runCalcWithSettings(const QString& configHome, const QStringList& arguments) {
    return run(configHome, arguments, {});
}

QString cliDataPath(const QString& fileName) {
    return QDir(QStringLiteral(VESK_CLI_DATA)).filePath(fileName);
}

QByteArray goldenBytes(const QString& fileName, const QByteArray& actual, bool* written) {
    QFile file(cliDataPath(fileName));
    *written = false;
    // An existing golden file is left alone even with the variable set; to renew one, delete it
    // first.
    if (!file.exists() && qEnvironmentVariableIsSet("VESK_WRITE_GOLDEN")) {
        if (file.open(QIODevice::WriteOnly)) {
            file.write(actual);
            file.close();
            *written = true;
        }
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray("missing golden file ") + fileName.toUtf8();
    }
    return file.readAll();
}

} // namespace vesk::testing_support
