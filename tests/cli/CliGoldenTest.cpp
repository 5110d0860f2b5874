// vesk-calc over the worked values of the calculation, its refusals, its reports and
// batches; every output is compared byte for byte with its golden file in tests/data/cli.
#include "support/CalcProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// The exit statuses the tables expect. Usage errors end with 1, which the two such cases in kEuro
// write out as a number.
constexpr int kPriced = 0;
// Also the status of a batch in which some rows are refused, although its other rows are priced.
constexpr int kRefused = 2;

// One run of vesk-calc and what it must leave behind. Besides "{report}", "{data}" in an argument
// is replaced, by the folder of the test data. The name serves twice, for the golden files and,
// through caseName, for the test itself, so renaming a case means renaming its golden files too.
struct GoldenCase {
    const char* name;      // the golden files: name.json or name.txt (standard output),
                           // name.err (standard error), name.report (the report file)
    QStringList arguments; // "{report}" stands for the report file's path
    // Decides more than the exit status: a priced case must have a golden file for standard output
    // even when that output is empty, and must leave a report if it asks for one; a case with
    // another status must leave none.
    int status;
    // A file name within the test data. It stands last and has a default, so that cases without
    // input can leave it out; they run with empty standard input.
    const char* stdinFile = nullptr; // fed to standard input
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoldenCase. Without it a failing case would be printed as the raw bytes of the struct, pointers
// included, which says nothing and can differ between runs.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state of its own: the cases come from the tables below, by way of the instantiations at
// the end, and a table without an instantiation is not run.
class CliGolden : public ::testing::TestWithParam<GoldenCase> {};

// A file that cannot be opened reads as empty, without a failure of its own. A mistyped input file
// therefore shows up later, as output that differs from the golden file; for a report the test
// checks that the file exists before it reads it.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares one output with its golden file. goldenBytes reports through the flag that it wrote the
// file from the output at hand; such a file proves nothing yet, so the case fails and names it
// until someone has read it and the test is run again.
void expectGolden(const QString& fileName, const QByteArray& actual) {
    bool written = false;
    const QByteArray expected = goldenBytes(fileName, actual, &written);
    EXPECT_FALSE(written) << "wrote " << fileName.toStdString() << ": check it by hand";
    // Compared as std::string so that GoogleTest prints the text itself, and for text of several
    // lines a diff, instead of a list of bytes.
    EXPECT_EQ(expected.toStdString(), actual.toStdString()) << fileName.toStdString();
}

// Fills in the paths, runs the program once, then compares standard output, standard error and the
// report in turn. Apart from the report's existence these are EXPECT checks, so one run shows
// every output that has changed, not just the first.
TEST_P(CliGolden, MatchesItsGoldenFiles) {
    const GoldenCase& c = GetParam();
    // A new folder for each case, removed with everything in it when the test ends. Reports of
    // cases that run at the same time cannot collide, and no report of an earlier run can pass for
    // this one's.
    QTemporaryDir folder;
    const QString reportPath = folder.filePath(u"report.txt"_s);
    QStringList arguments;
    for (const QString& argument : c.arguments) {
        // replace() changes the string it is called on, hence the copy: the case is const, and its
        // arguments must keep their "{report}" for the check further down.
        arguments.append(QString(argument)
                             .replace(u"{report}"_s, reportPath)
                             .replace(u"{data}"_s, QStringLiteral(VESK_CLI_DATA)));
    }
    // The conditional also keeps a null stdinFile away from cliDataPath, which would otherwise be
    // asked for a file with an empty name.
    const QByteArray input =
        c.stdinFile ? readFile(cliDataPath(QString::fromUtf8(c.stdinFile))) : QByteArray();
    // Not const, because the report's path is replaced in its standard output before the
    // comparison. Standard error gets no such treatment: a case whose error text named the
    // temporary folder would differ on each run.
    CalcRun run = runCalc(arguments, input);
    // A refusal names the report's path, which differs from run to run.
    run.out.replace(reportPath.toUtf8(), "{report}");

    // Standard error is added to the message because it usually says why the status is another
    // one.
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    const QString name = QString::fromUtf8(c.name);
    const bool json = arguments.contains(u"--json"_s);
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    const bool batch = arguments.value(0) == u"batch";
    // A refused or misused command may print nothing to standard output and then needs no golden
    // file for it. A priced one is compared even when the output is empty, so that output which
    // has gone missing fails instead of being skipped.
    if (!run.out.isEmpty() || c.status == kPriced) {
        // The batch is asked first, as its rows are CSV whatever else is given. So "batch-mixed"
        // is held to batch-mixed.csv, "services-json" to services-json.json and "services" to
        // services.txt.
        expectGolden(name + (batch ? u".csv"_s : json ? u".json"_s : u".txt"_s), run.out);
    }
    // Looked at for priced cases too: a warning that newly appears beside a good result asks for a
    // golden file of its own and so does not pass unseen.
    if (!run.err.isEmpty()) {
        expectGolden(name + u".err"_s, run.err);
    }
    // Looks for an argument that is exactly "{report}". The marker inside a longer argument would
    // be replaced above but would not be checked here.
    if (c.arguments.contains(u"{report}"_s)) {
        // Works both ways: a priced case must have written its report, and a refused one must not
        // have left a file. It is an ASSERT so that a missing report is not read, and compared, as
        // an empty one.
        ASSERT_EQ(QFile::exists(reportPath), c.status == kPriced);
        if (c.status == kPriced) {
            expectGolden(name + u".report"_s, readFile(reportPath));
        }
    }
}

// clang-format off
const GoldenCase kDesign[] = {
    // nsMin = round(0.0029 x 1 000 000^0.8371) = 305, nsMax = round(0.005 x 1 000 000^0.8145) = 385.
    {"avisoko-iii-1000000", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--json"_s}, kPriced},
    // The middle variant: m = 345, phase Ns 10 24 69 10 83 10 110 28, 344 Ns, 34 400,00.
    {"avisoko-iii-1000000-middle", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--json"_s}, kPriced},
    {"avisoko-iii-1000000-middle-text", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s}, kPriced},
    // Phase 7 excluded with the middle variant: 234 Ns, 23 400,00; totals 20 740 and 26 180.
    {"avisoko-iii-1000000-middle-exclude7", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--exclude"_s, u"7"_s, u"--json"_s}, kPriced},
    {"avisoko-iii-1000000-lowest", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"lowest"_s, u"--vat"_s, u"12,5"_s, u"--json"_s}, kPriced},
    {"avisoko-iii-1000000-highest", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"highest"_s, u"--json"_s}, kPriced},
    // Both bounds of the range are valid.
    {"avisoko-ii-150000", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"150000"_s, u"--category"_s, u"II"_s, u"--json"_s}, kPriced},
    {"avisoko-v-150000000", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"150000000"_s, u"--category"_s, u"V"_s, u"--json"_s}, kPriced},
    // 3 phases: nsMin round(49.81) = 50, nsMax round(86.25) = 86.
    {"gtlo-i-3000000", {u"price"_s, u"--service"_s, u"Gtlo"_s, u"--value"_s, u"3000000"_s, u"--category"_s, u"I"_s, u"--variant"_s, u"middle"_s, u"--json"_s}, kPriced},
    {"ceste-ii-1000000", {u"price"_s, u"--entry"_s, u"Građ. inž./Niskogradnja/Ceste"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"II"_s, u"--json"_s}, kPriced},
    // KonzA: nsMin round(20.957) = 21, nsMax round(24.140) = 24; the middle 22.5 rounds to 22.
    {"konza-500000", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500000"_s, u"--json"_s}, kPriced},
    // Before a variant: each phase's lowest and highest amount, the totals and how to choose.
    {"avisoko-ii-1000000-range-text", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"II"_s}, kPriced},
    {"konza-500000-range-text", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500000"_s}, kPriced},
    {"konza-500000-middle", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500000"_s, u"--variant"_s, u"middle"_s, u"--json"_s}, kPriced},
    {"konza-gradjevinski-500000", {u"price"_s, u"--entry"_s, u"Nadzor i savjet/Savjetovanje/Građevinski inženjeri"_s, u"--value"_s, u"500000"_s, u"--variant"_s, u"highest"_s, u"--json"_s}, kPriced},
};

// Here the value is a number of units, not an amount of money, and the choice, where there is one,
// is a map scale instead of a category. The three PPUPUN cases at 10 000 differ in nothing but the
// scale. 34 999 at 1:5000 is the last value before the refusal at 35 000 in kRefusals.
const GoldenCase kSpatialPlans[] = {
    // nsMin round(6 100.89) = 6 101, nsMax round(7 321.28) = 7 321.
    {"pppo-20000", {u"price"_s, u"--service"_s, u"PPPPO"_s, u"--value"_s, u"20000"_s, u"--json"_s}, kPriced},
    {"ppupun-10000-1000", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"10000"_s, u"--scale"_s, u"1000"_s, u"--json"_s}, kPriced},
    {"ppupun-10000-2000", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"10000"_s, u"--scale"_s, u"2000"_s, u"--json"_s}, kPriced},
    {"ppupun-10000-5000", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"10000"_s, u"--scale"_s, u"5000"_s, u"--json"_s}, kPriced},
    // 5 000 units at 1:2000 go through after the reminder; 34 999 at 1:5000 are computed.
    {"ppupuz-5000-2000", {u"price"_s, u"--service"_s, u"PPUPUZ"_s, u"--value"_s, u"5000"_s, u"--scale"_s, u"2000"_s, u"--variant"_s, u"lowest"_s, u"--json"_s}, kPriced},
    {"ppupun-34999-5000", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"34999"_s, u"--scale"_s, u"5000"_s, u"--json"_s}, kPriced},
    // 1 251 and 1 503, with the detailed plan's own phase names.
    {"pdpu-2000", {u"price"_s, u"--service"_s, u"PDPU"_s, u"--value"_s, u"2000"_s, u"--variant"_s, u"middle"_s, u"--json"_s}, kPriced},
};

// Supervision is named by --supervision instead of --service. Some of these are priced by norm
// hours, others by a percentage of the value. For Einst the chosen amount is the sum of the
// rounded phases, 565 + 1 413 + 4 240 + 10 742 + 11 307 = 28 267, and so 1 less than the fee of 28
// 268 they divide.
const GoldenCase kSupervisionAndFees[] = {
    // nsMin round(149.06) = 149, nsMax round(186.56) = 187; no phases.
    {"zgrade-iii-1000000", {u"price"_s, u"--supervision"_s, u"zgrade"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--json"_s}, kPriced},
    {"zgrade-iii-1000000-lowest", {u"price"_s, u"--supervision"_s, u"zgrade"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"lowest"_s, u"--json"_s}, kPriced},
    // kraj at 1 000 000: IV upper 274, V lower 247 and upper 298.
    {"kraj-iv-1000000", {u"price"_s, u"--supervision"_s, u"kraj"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"IV"_s, u"--json"_s}, kPriced},
    {"kraj-v-1000000", {u"price"_s, u"--supervision"_s, u"kraj"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"V"_s, u"--json"_s}, kPriced},
    // GNhidro I: 146 above 110, shown as computed.
    {"gnhidro-i-1000000", {u"price"_s, u"--supervision"_s, u"GNhidro"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"I"_s, u"--json"_s}, kPriced},
    // p = 7,64 %, F = 28 268; phases 565, 1 413, 4 240, 10 742, 11 307; chosen 28 267,00.
    {"einst-i-370000", {u"price"_s, u"--service"_s, u"Einst"_s, u"--value"_s, u"370000"_s, u"--category"_s, u"I"_s, u"--json"_s}, kPriced},
    {"einst-industrija-vi-1000000", {u"price"_s, u"--entry"_s, u"El. inž./Industrijska postrojenja"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"VI"_s, u"--json"_s}, kPriced},
    {"einst-i-370000-exclude5", {u"price"_s, u"--service"_s, u"Einst"_s, u"--value"_s, u"370000"_s, u"--category"_s, u"I"_s, u"--exclude"_s, u"5"_s, u"--json"_s}, kPriced},
    // 0,5 %: 5 000,00; 2,64 %: 13 200,00.
    {"konze-1000000", {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"1000000"_s, u"--json"_s}, kPriced},
    {"neinst-500000", {u"price"_s, u"--supervision"_s, u"NEinst"_s, u"--value"_s, u"500000"_s, u"--json"_s}, kPriced},
    {"neinst-81400-text", {u"price"_s, u"--supervision"_s, u"NEinst"_s, u"--value"_s, u"81400"_s}, kPriced},
};

// Many of these stand one step outside what other tables price: Avisoko takes 150 000 and 150 000
// 000 in kDesign, and is refused here at 149 999 and 150 000 001. When a bound moves, both sides
// have to move with it. Most cases ask for JSON, the rest hold the plain text of a refusal.
const GoldenCase kRefusals[] = {
    {"avisoko-149999", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"149999"_s, u"--category"_s, u"II"_s, u"--json"_s}, kRefused},
    {"avisoko-150000001", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"150000001"_s, u"--category"_s, u"V"_s}, kRefused},
    {"pppo-4999", {u"price"_s, u"--service"_s, u"PPPPO"_s, u"--value"_s, u"4999"_s, u"--json"_s}, kRefused},
    {"konze-40699", {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"40699"_s, u"--json"_s}, kRefused},
    // Check 1 (category I from 22 000 000), check 2 (I and II from 37 000 000).
    {"avisoko-i-22000000", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"22000000"_s, u"--category"_s, u"I"_s, u"--json"_s}, kRefused},
    {"avisoko-ii-37000000", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"37000000"_s, u"--category"_s, u"II"_s, u"--json"_s}, kRefused},
    {"gntunel-iii-150000000", {u"price"_s, u"--supervision"_s, u"GNtunel"_s, u"--value"_s, u"150000000"_s, u"--category"_s, u"III"_s, u"--json"_s}, kRefused},
    // The curves' own refusals.
    {"gnkanal-iv-220000", {u"price"_s, u"--service"_s, u"GNkanal"_s, u"--value"_s, u"220000"_s, u"--category"_s, u"IV"_s, u"--json"_s}, kRefused},
    {"gnkanal-v-1500000", {u"price"_s, u"--service"_s, u"GNkanal"_s, u"--value"_s, u"1500000"_s, u"--category"_s, u"V"_s, u"--json"_s}, kRefused},
    {"ppupun-35000-5000", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"35000"_s, u"--scale"_s, u"5000"_s, u"--json"_s}, kRefused},
    {"ppupun-4999-2000", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"4999"_s, u"--scale"_s, u"2000"_s}, kRefused},
    // No value typed.
    {"avisoko-novalue", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--category"_s, u"II"_s, u"--json"_s}, kRefused},
    {"ppupun-novalue", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--scale"_s, u"1000"_s, u"--json"_s}, kRefused},
    {"neinst-novalue", {u"price"_s, u"--supervision"_s, u"NEinst"_s, u"--json"_s}, kRefused},
    // The store command refuses while no amount is chosen.
    {"avisoko-report-nochoice", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kRefused},
};

// Each case is held to two results of one run, the JSON and the report file. Services priced by
// norm hours name a variant, since without a chosen amount the report is refused, as the last case
// of kRefusals shows; Einst and KonzE have a single fee and need none. The job name in the first
// case carries a comma and letters outside ASCII into the report.
const GoldenCase kReports[] = {
    {"report-avisoko-middle", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--name"_s, u"Kuća Horvat, Čakovec"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"report-konza-lowest", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500000"_s, u"--variant"_s, u"lowest"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"report-einst-i", {u"price"_s, u"--service"_s, u"Einst"_s, u"--value"_s, u"370000"_s, u"--category"_s, u"I"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"report-konze", {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"1000000"_s, u"--vat"_s, u"13"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"report-ppupun-1000-highest", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"10000"_s, u"--scale"_s, u"1000"_s, u"--variant"_s, u"highest"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"report-zgrade-middle", {u"price"_s, u"--supervision"_s, u"zgrade"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
};

// Pairs around a limit show where it lies: a reduction for a deviation of 80 is priced and 81
// refused, a decrease of 50 is priced and 51 refused. Text that is no number, as in "abc", counts
// as a refusal with status 2, not as a usage error. The last case combines deviation, excluded
// phase, decrease and tax rate, so a change in the order they are applied in can show there.
const GoldenCase kAdjustments[] = {
    // Deviation 40 reduced: factor 0,6 gives 183 and 231; the middle variant again: 206 Ns.
    {"deviation-avisoko-40-reduce-middle", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--deviation"_s, u"40"_s, u"--reduce"_s, u"--variant"_s, u"middle"_s, u"--json"_s}, kPriced},
    // 80 reduced: factor 0,2 gives 61 and 77; 0: factor 1, and the note records 0 %.
    {"deviation-avisoko-80-reduce", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--deviation"_s, u"80"_s, u"--reduce"_s, u"--json"_s}, kPriced},
    {"deviation-avisoko-0-text", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--deviation"_s, u"0"_s, u"--variant"_s, u"lowest"_s}, kPriced},
    {"deviation-avisoko-81", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--deviation"_s, u"81"_s, u"--json"_s}, kRefused},
    // Gkons II at 1,15: 161 and 205; the highest 205 raised by 5 %: 214 Ns, 21 400,00.
    {"deviation-gkons-15-highest-increase-5-text", {u"price"_s, u"--service"_s, u"Gkons"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"II"_s, u"--deviation"_s, u"15"_s, u"--variant"_s, u"highest"_s, u"--increase"_s, u"5"_s}, kPriced},
    // 150 an hour: the lower phase amounts 1 372 (1 372,5 to even) ... 45 748; middle 51 600.
    {"hourprice-avisoko-150-middle", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--hour-price"_s, u"150"_s, u"--variant"_s, u"middle"_s, u"--json"_s}, kPriced},
    {"hourprice-avisoko-abc", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--hour-price"_s, u"abc"_s, u"--json"_s}, kRefused},
    // The fee of KonzE does not depend on the price.
    {"hourprice-konze-150", {u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"1000000"_s, u"--hour-price"_s, u"150"_s, u"--json"_s}, kPriced},
    // 344 Ns less 10 %: 309 Ns, 30 900,00; 50 % is accepted, 51 refused; -5 raises without a note.
    {"decrease-avisoko-middle-10", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--decrease"_s, u"10"_s, u"--json"_s}, kPriced},
    {"decrease-avisoko-middle-50-text", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--decrease"_s, u"50"_s}, kPriced},
    {"decrease-avisoko-middle-51", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--decrease"_s, u"51"_s, u"--json"_s}, kRefused},
    {"decrease-avisoko-middle-minus-5-text", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--decrease"_s, u"-5"_s}, kPriced},
    {"decrease-avisoko-nochoice", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--decrease"_s, u"10"_s, u"--json"_s}, kRefused},
    // KonzA lowest at 21 Ns less 10 %: 19 Ns; zgrade middle 168 Ns plus 10 %: 185 Ns.
    {"decrease-konza-lowest-10", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500000"_s, u"--variant"_s, u"lowest"_s, u"--decrease"_s, u"10"_s, u"--json"_s}, kPriced},
    {"increase-zgrade-middle-10", {u"price"_s, u"--supervision"_s, u"zgrade"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--increase"_s, u"10"_s, u"--json"_s}, kPriced},
    // The fee of 370 000 at 0,9: 25 441,00 over the phases.
    {"decrease-einst-10-text", {u"price"_s, u"--service"_s, u"Einst"_s, u"--value"_s, u"370000"_s, u"--category"_s, u"I"_s, u"--decrease"_s, u"10"_s}, kPriced},
    // 200 000 at 7,5 kn prices 1 500 000 kn: 429 and 536; at 7,545 it prices 1 509 000 kn.
    {"rate-7,5-avisoko-200000", {u"price"_s, u"--rate"_s, u"7,5"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"200000"_s, u"--category"_s, u"III"_s, u"--json"_s}, kPriced},
    {"rate-7,545-avisoko-200000", {u"price"_s, u"--rate"_s, u"7,545"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"200000"_s, u"--category"_s, u"III"_s, u"--json"_s}, kPriced},
    // The KonzE brackets follow the value in kuna: 53 774 at 7,5 is 403 305 kn (0,5 %),
    // 53 773 is 403 297,5 kn (0,64 %).
    {"rate-7,5-konze-53774", {u"price"_s, u"--rate"_s, u"7,5"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53774"_s, u"--json"_s}, kPriced},
    {"rate-7,5-konze-53773", {u"price"_s, u"--rate"_s, u"7,5"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53773"_s, u"--json"_s}, kPriced},
    {"rate-abc", {u"price"_s, u"--rate"_s, u"abc"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53774"_s, u"--json"_s}, kRefused},
    {"report-avisoko-deviation-decrease", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--deviation"_s, u"40"_s, u"--reduce"_s, u"--variant"_s, u"highest"_s, u"--exclude"_s, u"2"_s, u"--decrease"_s, u"10"_s, u"--vat"_s, u"12,5"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
};

// In euro at the fixed 7,5345: 132 723 € is 1 000 001,4 kn, the twin of 1 000 000 kn (305, 385);
// the KonzE bracket bound 403 300 kn lies between 53 527 € and 53 528 €.
const GoldenCase kEuro[] = {
    {"report-eur-avisoko-middle", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"132723"_s, u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--name"_s, u"Kuća Horvat, Čakovec"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"eur-avisoko-hourprice-45,50-text", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"132723"_s, u"--category"_s, u"III"_s, u"--hour-price"_s, u"45,50"_s, u"--variant"_s, u"middle"_s}, kPriced},
    {"eur-avisoko-hourprice-45,555", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"132723"_s, u"--category"_s, u"III"_s, u"--hour-price"_s, u"45,555"_s, u"--json"_s}, kRefused},
    {"eur-avisoko-19907", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"19907"_s, u"--category"_s, u"III"_s, u"--json"_s}, kRefused},
    {"eur-konze-53527", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53527"_s, u"--json"_s}, kPriced},
    {"eur-konze-53528", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53528"_s, u"--json"_s}, kPriced},
    {"report-eur-ppupun-1000-highest", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"10000"_s, u"--scale"_s, u"1000"_s, u"--variant"_s, u"highest"_s, u"--report"_s, u"{report}"_s, u"--json"_s}, kPriced},
    {"eur-rate", {u"price"_s, u"--currency"_s, u"EUR"_s, u"--rate"_s, u"7,5"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53774"_s}, 1},
    {"eur-currency-usd", {u"price"_s, u"--currency"_s, u"USD"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"53774"_s}, 1},
    {"batch-currency", {u"batch"_s, u"{data}/batch-currency-input.csv"_s}, kPriced},
};

// The batches that expect kRefused still have their CSV compared: bad rows set the status but do
// not stop the good ones. In "batch-stdin" the argument "-" stands for standard input, which makes
// it the one case that fills in stdinFile.
const GoldenCase kListsAndBatches[] = {
    {"services", {u"services"_s}, kPriced},
    {"services-json", {u"services"_s, u"--json"_s}, kPriced},
    // A row per family, a refused row and bad rows among good ones; CR LF and quoted fields.
    {"batch-mixed", {u"batch"_s, u"{data}/batch-mixed-input.csv"_s}, kRefused},
    {"batch-stdin", {u"batch"_s, u"-"_s}, kPriced, "batch-stdin-input.csv"},
    {"batch-adjustments", {u"batch"_s, u"{data}/batch-adjustments-input.csv"_s}, kRefused},
};
// clang-format on

std::string caseName(const ::testing::TestParamInfo<GoldenCase>& info) {
    // GoogleTest takes only letters, digits and underscores in the name of a parameter, so
    // "rate-7,5-konze-53774" becomes "rate_7_5_konze_53774". A case name with any other character,
    // such as a point or a space, needs its replacement added here.
    std::string name = info.param.name;
    for (char& ch : name) {
        ch = (ch == '-' || ch == ',') ? '_' : ch;
    }
    // Two names of one table that differ only in "-" and "," would become the same here, and
    // GoogleTest does not accept duplicates within an instantiation.
    return name;
}

// The first argument leads the test's full name, as in
// Design/CliGolden.MatchesItsGoldenFiles/avisoko_iii_1000000, so a filter can pick one table. It
// is no part of the golden files' names: cases of different tables share one set of files, and
// their names have to differ across all the tables.
INSTANTIATE_TEST_SUITE_P(Design, CliGolden, ::testing::ValuesIn(kDesign), caseName);
INSTANTIATE_TEST_SUITE_P(SpatialPlans, CliGolden, ::testing::ValuesIn(kSpatialPlans), caseName);
INSTANTIATE_TEST_SUITE_P(SupervisionAndFees, CliGolden, ::testing::ValuesIn(kSupervisionAndFees),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Refusals, CliGolden, ::testing::ValuesIn(kRefusals), caseName);
INSTANTIATE_TEST_SUITE_P(Reports, CliGolden, ::testing::ValuesIn(kReports), caseName);
INSTANTIATE_TEST_SUITE_P(Adjustments, CliGolden, ::testing::ValuesIn(kAdjustments), caseName);
INSTANTIATE_TEST_SUITE_P(Euro, CliGolden, ::testing::ValuesIn(kEuro), caseName);
INSTANTIATE_TEST_SUITE_P(ListsAndBatches, CliGolden, ::testing::ValuesIn(kListsAndBatches),
                         caseName);

} // namespace
} // namespace vesk::testing_support
