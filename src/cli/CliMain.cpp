/*
 * Turns one command line into output bytes and an exit status. runCli reads the first argument as
 * the command and passes the rest to that command's function, whose CommandOutput goes through
 * written(), the one place where a finished result meets the streams. A batch differs: it gets the
 * streams themselves and its status comes straight from runBatch. Settings are loaded inside the
 * branches that use them, so help, version and services run without them.
 */
#include "CliMain.h"

#include "BatchCommand.h"
#include "CheckedOutput.h"
#include "CliSettings.h"
#include "CurveCommand.h"
#include "ExitStatus.h"
#include "OpenCommand.h"
#include "PriceCommand.h"
#include "RegisterCommand.h"
#include "ServiceList.h"
#include "Usage.h"
#include "documents/OfficeSettings.h"
#include "documents/SystemErrors.h"
#include "shell/ProgramVersion.h"

#include <QFile>
#include <optional>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

CommandOutput servicesCommand(const QStringList& options) {
    if (options.size() > 1 || (options.size() == 1 && options.front() != u"--json")) {
        return usageFailure(u"services prima samo --json"_s);
    }
    return CommandOutput{options.isEmpty() ? serviceListText() : serviceListJson(), {}, 0};
}

// The exit status is the command's own unless its output can't be written in full; then
// kOutputFailed replaces it. The command's messages still come first, followed by the reason for
// the failed write.
int written(const CommandOutput& output, const CliStreams& streams) {
    if (!writeAll(streams.out, output.out)) {
        streams.err.write(output.err);
        streams.err.write(outputFailedText(streams.out));
        return exit_status::kOutputFailed;
    }
    streams.err.write(output.err);
    return output.status;
}

int batchCommand(const QStringList& options, const CliStreams& streams) {
    if (options.size() > 1) {
        return written(usageFailure(u"batch prima jednu datoteku, ili - za standardni ulaz"_s),
                       streams);
    }
    // Without an argument the path becomes "-", so "batch" and "batch -" both read the standard
    // input.
    const QString path = options.value(0, u"-"_s);
    QFile file(path);
    // Cleared before the open, so that a number found afterwards comes from this attempt and not
    // from an earlier call. When it is still 0, the text comes from QFile's own error.
    clearSystemError();
    if (path != u"-" && !file.open(QIODevice::ReadOnly)) {
        const int number = lastSystemError();
        const QString why = number != 0
                                ? QString::number(number) + u": "_s + systemErrorText(number)
                                : fileErrorText(file.error());
        return written(usageFailure(path + u" ne može se pročitati: "_s + why), streams);
    }
    QIODevice& input = path == u"-" ? streams.input : file;
    // Lives in this frame until runBatch returns, so the pointer handed over below stays valid;
    // without a terminal it is empty and the pointer is null.
    std::optional<BatchProgress> progress;
    if (streams.errIsTerminal) {
        // A sequential input such as a pipe can't tell its size beforehand, so -1 goes in place of
        // the total.
        progress.emplace(streams.err, input.isSequential() ? -1 : input.size());
    }
    return runBatch(input, streams.out, streams.err, loadCliSettings(),
                    BatchRun{0, progress ? &*progress : nullptr});
}

} // namespace

int runCli(const QStringList& arguments, const CliStreams& streams, const CliPdfWriter& pdf) {
    // With no arguments both calls still work: the command is empty, the options are an empty
    // list, and the last return asks for a command.
    const QString command = arguments.value(0);
    const QStringList options = arguments.mid(1);
    if (command == u"--version" || command == u"-v") {
        return written(
            CommandOutput{(u"vesk-calc "_s + runningVersion().text() + u'\n').toUtf8(), {}, 0},
            streams);
    }
    // A command's help text is made only when asked for: it lists every service.
    if (options.contains(u"--help"_s) || options.contains(u"-h"_s)) {
        // When there is no help text for the command, control falls through to the branches below
        // with --help still among the options.
        if (const std::optional<QString> help = commandUsageText(command)) {
            return written(CommandOutput{help->toUtf8(), {}, 0}, streams);
        }
    }
    if (command == u"services") {
        return written(servicesCommand(options), streams);
    }
    if (command == u"price") {
        // The office's heading is read only where a PDF is drawn.
        const CliPdf drawing{pdf.renderer,
                             pdf.renderer != nullptr ? readOfficeDetails() : OfficeDetails{},
                             pdf.unavailable};
        return written(runPriceCommand(options, loadCliSettings(), drawing), streams);
    }
    if (command == u"open") {
        return written(runOpenCommand(options, loadCliSettings()), streams);
    }
    if (command == u"register") {
        return written(runRegisterCommand(options, loadCliSettings().stamp.version), streams);
    }
    if (command == u"batch") {
        return batchCommand(options, streams);
    }
    if (command == u"curve") {
        return written(runCurveCommand(options, loadCliSettings()), streams);
    }
    if (command == u"help" || command == u"--help" || command == u"-h") {
        return written(CommandOutput{usageText().toUtf8(), {}, 0}, streams);
    }
    return written(
        usageFailure(command.isEmpty() ? u"navedite naredbu"_s : u"nepoznata naredba "_s + command),
        streams);
}

} // namespace vesk::cli
