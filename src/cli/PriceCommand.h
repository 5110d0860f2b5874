#pragma once

#include "CliPdf.h"
#include "CliSettings.h"
#include "Refusal.h"

#include <QByteArray>
#include <QStringList>

// "vesk-calc price": one calculation, its text or JSON on standard output (or the report with
// "--report -"), a refusal on standard error (or as JSON on standard output). The status is
// one of ExitStatus.h: priced, usage error or refused.
namespace vesk::cli {

struct CommandOutput {
    QByteArray out;
    QByteArray err;
    int status = 0;
};

// A refused run: the refusal as JSON on standard output, or as text on standard error.
CommandOutput refusedOutput(const Refusal& refusal, bool json);

CommandOutput runPriceCommand(const QStringList& arguments, const CliSettings& settings,
                              const CliPdf& pdf = {});

// "vesk-calc: " and the error, then the usage text; status 1.
CommandOutput usageFailure(const QString& error);

} // namespace vesk::cli
