#include "CalcProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

CalcRun runCalc(const QStringList& arguments, const QByteArray& input) {
    static QTemporaryDir settingsHome;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, settingsHome.path());
    environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1710410400"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VESK_CALC_PATH), arguments);
    CalcRun run;
    if (!process.waitForStarted()) {
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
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
