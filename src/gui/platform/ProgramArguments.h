#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// vesk's command line, read before the application starts, so that --help and --version
// answer on standard output without a display: `vesk [--help | --version] [FILE.vesk]`.
namespace vesk {

struct ProgramArguments {
    std::optional<int> exitStatus; // set: print and end, no window
    QString standardOutput;
    QString standardError;
    QString calculation; // the .vesk file to open once the window shows; empty for none
};

// `arguments` as in QCoreApplication::arguments(), the program's name first.
ProgramArguments readProgramArguments(const QStringList& arguments, const QString& version);

// From main's argc and argv, in the system's encoding.
QStringList argumentsOf(int argc, char** argv);

QString programUsageText();

} // namespace vesk
