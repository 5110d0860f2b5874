#include "CliMain.h"

#include "BatchCommand.h"
#include "CliSettings.h"
#include "ServiceList.h"
#include "Usage.h"

#include <QFile>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

CommandOutput servicesCommand(const QStringList& options) {
    if (options.size() > 1 || (options.size() == 1 && options.front() != u"--json")) {
        return usageFailure(u"services takes only --json"_s);
    }
    return CommandOutput{options.isEmpty() ? serviceListText() : serviceListJson(), {}, 0};
}

CommandOutput batchCommand(const QStringList& options, QIODevice& input) {
    if (options.size() > 1) {
        return usageFailure(u"batch takes one file, or - for standard input"_s);
    }
    const QString path = options.value(0, u"-"_s);
    QByteArray bytes;
    if (path == u"-") {
        bytes = input.readAll();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return usageFailure(u"cannot read "_s + path + u": "_s + file.errorString());
        }
        bytes = file.readAll();
    }
    return runBatchCommand(QString::fromUtf8(bytes), loadCliSettings());
}

} // namespace

CommandOutput runCli(const QStringList& arguments, QIODevice& input, PdfRenderer* pdf) {
    const QString command = arguments.value(0);
    const QStringList options = arguments.mid(1);
    if (command == u"services") {
        return servicesCommand(options);
    }
    if (command == u"price") {
        CliSettings settings = loadCliSettings();
        settings.pdf = pdf;
        return runPriceCommand(options, settings);
    }
    if (command == u"batch") {
        return batchCommand(options, input);
    }
    if (command == u"help" || command == u"--help" || command == u"-h") {
        return CommandOutput{usageText().toUtf8(), {}, 0};
    }
    return usageFailure(command.isEmpty() ? u"name a command"_s : u"unknown command "_s + command);
}

} // namespace vesk::cli
