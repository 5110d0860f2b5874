#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of the vesk-calc binary with empty settings and a fixed date (SOURCE_DATE_EPOCH of
// 14 March 2024), so that its output depends on its arguments alone.
namespace vesk::testing_support {

struct CalcRun {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

CalcRun runCalc(const QStringList& arguments, const QByteArray& input = {});

// The same with the user's settings in `configHome` (XDG_CONFIG_HOME).
CalcRun runCalcWithSettings(const QString& configHome, const QStringList& arguments);

// The same with standard output and standard error written to the files named (a device such
// as /dev/full, or a terminal's /dev/pts/N); an empty name keeps the stream read by the test.
CalcRun runCalcInto(const QStringList& arguments, const QString& outFile, const QString& errFile);

// The golden files and the inputs of the cases.
QString cliDataPath(const QString& fileName);

// The file's bytes; when VESK_WRITE_GOLDEN is set and the file is missing, it is written
// from `actual` first (the test still fails, so every new file is read by hand).
QByteArray goldenBytes(const QString& fileName, const QByteArray& actual, bool* written);

} // namespace vesk::testing_support
