#pragma once

#include "BatchProgress.h"
#include "CliSettings.h"

#include <QIODevice>

// "vesk-calc batch": one calculation per CSV row, written back as CSV with the row's inputs
// followed by the results or the refusal, separated as the header is (",", ";" or a tab; after
// ";" the numbers take the decimal comma). A bad row is reported in its own line and the
// others go on. The input is read a block of rows at a time, each block priced in parallel
// and written in the input's order, so memory stays bounded whatever the input's size.
namespace vesk::cli {

struct BatchRun {
    int threads = 0;                   // 0: every processor the process may use
    BatchProgress* progress = nullptr; // shown while the rows are priced
};

// Returns the exit status: 0 when every row was priced, 2 when a row was refused or bad, 1
// when the input cannot be read or its header names an unknown column, 3 when `out` failed.
// Errors go to `err`.
int runBatch(QIODevice& input, QIODevice& out, QIODevice& err, const CliSettings& settings,
             const BatchRun& run = {});

} // namespace vesk::cli
