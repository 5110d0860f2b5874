/*
 * Runs the batch inside the test's process: the input is read from a memory buffer, output and
 * errors are collected in the result's byte arrays, and what runBatch returns becomes the status.
 */
#include "BatchBuffers.h"

#include <QBuffer>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

BatchResult runBatchOn(const QByteArray& input, const cli::BatchRun& run) {
    const cli::CliSettings settings{100, 25.0, ProgramStamp{u"0.1.0"_s, QDate(2024, 3, 14)}};
    // QBuffer wants a pointer to a non-const array, hence the copy.
    QByteArray in = input;
    QBuffer inDevice(&in);
    BatchResult result;
    QBuffer outDevice(&result.out);
    QBuffer errDevice(&result.err);
    inDevice.open(QIODevice::ReadOnly);
    outDevice.open(QIODevice::WriteOnly);
    errDevice.open(QIODevice::WriteOnly);
    result.status = cli::runBatch(inDevice, outDevice, errDevice, settings, run);
    return result;
}

} // namespace vesk::testing_support
