#include "CliMain.h"

#include <QCoreApplication>
#include <QFile>
#include <unistd.h>

namespace {

// A standard stream as an unbuffered file: a failed write shows at the write that failed.
bool openStream(QFile& file, int descriptor, QIODevice::OpenMode mode) {
    return file.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QFile input;
    QFile out;
    QFile err;
    if (!openStream(input, STDIN_FILENO, QIODevice::ReadOnly) ||
        !openStream(out, STDOUT_FILENO, QIODevice::WriteOnly) ||
        !openStream(err, STDERR_FILENO, QIODevice::WriteOnly)) {
        return 1;
    }
    return vesk::cli::runCli(QCoreApplication::arguments().mid(1),
                             {input, out, err, isatty(STDERR_FILENO) == 1});
}
