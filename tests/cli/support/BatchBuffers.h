#pragma once

#include "cli/BatchCommand.h"

#include <QByteArray>

// A batch run in the test's process, from bytes to bytes.
namespace vesk::testing_support {

struct BatchResult {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

BatchResult runBatchOn(const QByteArray& input, const cli::BatchRun& run = {});

} // namespace vesk::testing_support
