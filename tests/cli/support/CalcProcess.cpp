#include "CalcProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

namespace {

CalcRun run(const QString& configHome, const QStringList& arguments, const QByteArray& input) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, configHome);
    environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1710410400"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VESK_CALC_PATH), arguments);
    CalcRun result;
    if (!process.waitForStarted()) {
        return result;
    }
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

} // namespace

CalcRun runCalc(const QStringList& arguments, const QByteArray& input) {
    static QTemporaryDir settingsHome;
    return run(settingsHome.path(), arguments, input);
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
