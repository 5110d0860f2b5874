// Numbers in options: a decimal point is a decimal comma, grouping takes the Croatian form;
// a value refused names its option and itself; values out of range never reach the boxes.
#include "support/CalcProcess.h"

#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// A calculation that is accepted as it stands, so a refusal in the tests below comes from the
// option appended to it.
const QStringList kAvisoko{u"price"_s,   u"--service"_s, u"Avisoko"_s,
                           u"--value"_s, u"1000000"_s,   u"--category"_s,
                           u"III"_s,     u"--variant"_s, u"middle"_s};

// One number in two spellings; the test passes when both give the same JSON output.
struct SameNumber {
    const char* option;
    const char* point; // written with a decimal point
    const char* comma; // the same number as the window reads it
};

TEST(CliNumbers, ADecimalPointIsADecimalComma) {
    // A lone point is a decimal one even before three digits: 1.250 is 1,25 and not 1250. Once a
    // comma is present too, the point groups thousands, so 1.234,5 is 1234,5.
    const SameNumber kCases[] = {
        {"--rate", "7.5", "7,5"},
        {"--rate", "7.545", "7,545"},
        {"--hour-price", "150.5", "150,5"},
        {"--decrease", "7.5", "7,5"},
        {"--increase", "2.5", "2,5"},
        {"--vat", "12.5", "12,5"},
        {"--hour-price", "1.234,5", "1234,5"},
        {"--hour-price", "1.250", "1,25"},
    };
    for (const SameNumber& c : kCases) {
        const QString option = QString::fromUtf8(c.option);
        const CalcRun point =
            runCalc(kAvisoko + QStringList{option, QString::fromUtf8(c.point), u"--json"_s});
        const CalcRun comma =
            runCalc(kAvisoko + QStringList{option, QString::fromUtf8(c.comma), u"--json"_s});
        // Two refused runs could also print the same output, so the status is checked before
        // equality counts for anything.
        EXPECT_EQ(point.status, 0)
            << c.option << ' ' << c.point << point.out.toStdString() << point.err.toStdString();
        EXPECT_EQ(point.out, comma.out) << c.option << ' ' << c.point;
    }
}

// The value is expected to fail with `status`. A null firstLine stands for a message whose ending
// is not compared, only its beginning with the option and the value.
struct RefusedValue {
    QStringList arguments;
    int status;
    const char* firstLine; // of standard error
};

TEST(CliNumbers, ARefusedValueNamesItsOptionAndItself) {
    // The expected lines fix the spelling of the echoed value as well as the limit: --decrease
    // 50.5 is repeated as 50,5, while --vat 100.5 keeps its point. The status differs by row too:
    // --hour-price ends with 2 for -5 but with 1 for 32768.
    const RefusedValue kCases[] = {
        {{u"--decrease"_s, u"51"_s}, 2, "vesk-calc: --decrease 51: stopa može biti najviše 50"},
        {{u"--decrease"_s, u"50.5"_s}, 2, "vesk-calc: --decrease 50,5: stopa može biti najviše 50"},
        {{u"--increase"_s, u"-100"_s},
         2,
         "vesk-calc: --increase -100: stopa mora biti veća od -100"},
        {{u"--hour-price"_s, u"abc"_s}, 2, "vesk-calc: --hour-price abc: nije broj"},
        {{u"--hour-price"_s, u"-5"_s},
         2,
         "vesk-calc: --hour-price -5: cijena ne smije biti negativna"},
        {{u"--rate"_s, u"-7.5"_s}, 2, "vesk-calc: --rate -7,5: tečaj ne smije biti negativan"},
        {{u"--deviation"_s, u"81"_s}, 2, "vesk-calc: --deviation 81: stopa može biti najviše 80"},
        {{u"--hour-price"_s, u"32768"_s},
         1,
         "vesk-calc: --hour-price 32768: Cijena norma sata može biti najviše 32.767."},
        {{u"--hour-price"_s, QString(400, u'9')}, 2, nullptr},
        {{u"--rate"_s, u"1000001"_s},
         1,
         "vesk-calc: --rate 1000001: tečaj može biti najviše 1.000.000"},
        {{u"--vat"_s, u"100.5"_s}, 1, "vesk-calc: --vat 100.5: stopa može biti od 0 do 100"},
        {{u"--vat"_s, u"-10"_s}, 1, "vesk-calc: --vat -10: stopa može biti od 0 do 100"},
        {{u"--vat"_s, QString(400, u'9')}, 1, nullptr},
        {{u"--vat"_s, u"1e308"_s},
         1,
         "vesk-calc: --vat 1e308: nije stopa u postocima: 25, 12,5 ili 12.5"},
        {{u"--vat"_s, u"nan"_s},
         1,
         "vesk-calc: --vat nan: nije stopa u postocima: 25, 12,5 ili 12.5"},
    };
    for (const RefusedValue& c : kCases) {
        const CalcRun run = runCalc(kAvisoko + c.arguments);
        // The cut to 40 characters keeps the rows of 400 nines from flooding a failure message.
        const std::string label = c.arguments.join(u' ').left(40).toStdString();
        EXPECT_EQ(run.status, c.status) << label;
        EXPECT_TRUE(run.out.isEmpty()) << label;
        // Without a newline indexOf gives -1 and left returns an empty array, so a run that
        // printed nothing fails the comparison.
        const QByteArray first = run.err.left(run.err.indexOf('\n'));
        if (c.firstLine != nullptr) {
            EXPECT_EQ(first.toStdString(), c.firstLine);
        } else {
            // The value must be repeated in full, all 400 digits, and be followed by a colon and a
            // space; the reason after that is left open.
            EXPECT_TRUE(first.startsWith("vesk-calc: " + c.arguments.join(u' ').toUtf8() + ": "))
                << first.toStdString();
        }
    }
}

// The box's title and text follow, and the step that refused the calculation is named.
TEST(CliNumbers, ARefusedCalculationNamesItsStep) {
    // With --json the refusal is read from standard output, where the step is a field. The text
    // run below has it on standard error, where the step is named by the option that caused it.
    const CalcRun run =
        runCalc({u"price"_s, u"--service"_s, u"KonzE"_s, u"--value"_s, u"40699"_s, u"--json"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.contains("\"step\": \"compute\"")) << run.out.toStdString();
    const CalcRun text = runCalc({u"price"_s, u"--service"_s, u"GNkanal"_s, u"--value"_s,
                                  u"220000"_s, u"--category"_s, u"IV"_s});
    EXPECT_TRUE(
        text.err.startsWith("vesk-calc: odbijeno kod --category IV\n Ne može\nZa ovu p. v."))
        << text.err.toStdString();
}

// The calculation itself is valid, so only the writing can fail, as the folder does not exist. The
// match stops before the reason, whose wording may depend on the system.
TEST(CliNumbers, AReportThatCannotBeWrittenNamesItsPath) {
    for (const char* option : {"--report", "--pdf"}) {
        const CalcRun run =
            runCalc(kAvisoko + QStringList{QString::fromLatin1(option), u"/nonexistent/a.txt"_s});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_TRUE(run.err.contains("vesk-calc: " + QByteArray(option) +
                                     " /nonexistent/a.txt: ne može se pisati: "))
            << run.err.toStdString();
    }
}

} // namespace
} // namespace vesk::testing_support
