// Usage errors end with status 1, the error first, then the usage text with the valid values.
#include "support/CalcProcess.h"

#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// A table of wrong command lines is run through vesk-calc, one test per row, and each must fail
// with exactly the error its row gives, followed by the usage text. The row's name becomes the
// test's name through caseName and its label in failure output through PrintTo. A separate test
// covers the opposite case, where help or the version is asked for and the run succeeds. There the
// text goes to standard output, while here that stream must stay empty.
struct UsageCase {
    // Must be unique in the table, also after caseName has replaced blanks and hyphens, because
    // GoogleTest refuses two tests of one name.
    const char* name;
    // What follows the program name; empty for a call without a command.
    QStringList arguments;
    const char* error; // the line after "vesk-calc: "
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of UsageCase.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

// The first error reported has to be the row's own, so a row also fixes the order of the checks.
// "bad scale" gives no --value and still expects the error about --scale. "category where scales"
// expects the missing --scale to be named, not the needless --category, while "category and scale"
// expects the refusal of the pair.
TEST_P(CliUsage, NamesTheErrorAndTheValidValues) {
    const UsageCase& c = GetParam();
    const CalcRun run = runCalc(c.arguments);
    EXPECT_EQ(run.status, 1);
    // Whoever reads the results from standard output must not get an error text in their place.
    EXPECT_TRUE(run.out.isEmpty());
    // The messages hold letters such as Š and č, so the bytes are decoded before they are compared
    // and printed.
    const QString err = QString::fromUtf8(run.err);
    // The blank line and the usage heading belong to the prefix, so the error must match to its
    // last character: anything added after it fails the test, not only a changed beginning.
    EXPECT_TRUE(err.startsWith(u"vesk-calc: "_s + QString::fromUtf8(c.error) +
                               u"\n\nUpotreba: vesk-calc naredba [opcije]\n"_s))
        << err.toStdString();
    // Looks further down in the usage text, so a run that prints the heading but leaves out the
    // supervision kinds fails.
    EXPECT_TRUE(err.contains(u"VRSTA:  zgrade, unutar, kraj,"_s)) << err.toStdString();
}

// clang-format off
const UsageCase kCases[] = {
    {"no command", {}, "navedite naredbu"},
    {"unknown command", {u"prices"_s}, "nepoznata naredba prices"},
    {"no service", {u"price"_s, u"--value"_s, u"1000"_s}, "navedite uslugu: --service ŠIFRA, --entry \"IZBORNIK/STAVKA\" ili --supervision VRSTA"},
    {"two services", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--supervision"_s, u"zgrade"_s}, "uslugu navedite jednom: --service, --entry ili --supervision"},
    {"unknown code", {u"price"_s, u"--service"_s, u"avisoko"_s, u"--value"_s, u"1000000"_s}, "nepoznata šifra usluge avisoko; --service prima jednu od: Avisoko, Aunutar, Akraj, Gvoda, Gkons, Ging, Gtlo, GNzelje, GNceste, GNmost, GNtunel, GNluke, GNhidro, GNkanal, Sinst, Sing, Einst, Ttopl, Takust, PPPPO, PPZ, PUVGGO, PGUP, PPUPUN, PPUPUZ, PDPU, KonzA, KonzE (nadzor: --supervision VRSTA)"},
    {"supervision code as service", {u"price"_s, u"--service"_s, u"NEinst"_s}, "nepoznata šifra usluge NEinst; --service prima jednu od: Avisoko, Aunutar, Akraj, Gvoda, Gkons, Ging, Gtlo, GNzelje, GNceste, GNmost, GNtunel, GNluke, GNhidro, GNkanal, Sinst, Sing, Einst, Ttopl, Takust, PPPPO, PPZ, PUVGGO, PGUP, PPUPUN, PPUPUZ, PDPU, KonzA, KonzE (nadzor: --supervision VRSTA)"},
    {"unknown kind", {u"price"_s, u"--supervision"_s, u"Avisoko"_s}, "nepoznata vrsta nadzora Avisoko; --supervision prima jednu od: zgrade, unutar, kraj, Ging, Gvoda, GNzelje, GNceste, GNmost, GNtunel, GNluke, GNhidro, GNkanal, Sinst, Sing, NEinst"},
    {"unknown entry", {u"price"_s, u"--entry"_s, u"Arhitekti/Projekti &zgrada"_s}, "nepoznata stavka izbornika Arhitekti/Projekti &zgrada; sve stavke navodi vesk-calc services"},
    {"panel without kind", {u"price"_s, u"--entry"_s, u"Nadzor i savjet/Nadzor"_s}, "nepoznata stavka izbornika Nadzor i savjet/Nadzor; sve stavke navodi vesk-calc services"},
    {"bad category", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--category"_s, u"3"_s}, "--category prima I, II, III, IV, V ili VI"},
    {"category missing", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s}, "Avisoko traži --category, jedan od: I, II, III, IV, V"},
    {"category not offered", {u"price"_s, u"--service"_s, u"Gvoda"_s, u"--value"_s, u"100000"_s, u"--category"_s, u"IV"_s}, "Gvoda nudi --category I, II, III"},
    {"VI outside electrical design", {u"price"_s, u"--supervision"_s, u"GNluke"_s, u"--value"_s, u"100000"_s, u"--category"_s, u"VI"_s}, "GNluke nudi --category I, II, III, IV"},
    {"scale missing", {u"price"_s, u"--service"_s, u"PPUPUZ"_s, u"--value"_s, u"10000"_s}, "PPUPUZ traži --scale, jedno od: 1000, 2000, 5000"},
    {"bad scale", {u"price"_s, u"--service"_s, u"PPUPUZ"_s, u"--scale"_s, u"1:1000"_s}, "--scale prima 1000, 2000 ili 5000"},
    {"category where scales", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--value"_s, u"10000"_s, u"--category"_s, u"I"_s}, "PPUPUN traži --scale, jedno od: 1000, 2000, 5000"},
    {"category on consulting", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500000"_s, u"--category"_s, u"I"_s}, "KonzA se računa bez stupnja složenosti i mjerila"},
    {"category and scale", {u"price"_s, u"--service"_s, u"PPUPUN"_s, u"--category"_s, u"I"_s, u"--scale"_s, u"1000"_s}, "navedite --category ili --scale, ne oboje"},
    {"value with letters", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"500 000 kn"_s}, "--value prima cijeli broj od najviše 12 znamenki: 1000000"},
    {"value of 13 digits", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s, u"1000000000000"_s}, "--value prima cijeli broj od najviše 12 znamenki: 1000000"},
    {"value missing", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s}, "--value traži vrijednost"},
    {"bad variant", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--variant"_s, u"middle "_s}, "--variant prima lowest, middle ili highest"},
    {"phase 0", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--exclude"_s, u"0"_s}, "--exclude prima broj faze od 1 do 8"},
    {"phase beyond the service", {u"price"_s, u"--service"_s, u"Gtlo"_s, u"--value"_s, u"3000000"_s, u"--category"_s, u"I"_s, u"--exclude"_s, u"4"_s}, "Gtlo ima faze od 1 do 3"},
    {"phase of supervision", {u"price"_s, u"--supervision"_s, u"zgrade"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"I"_s, u"--exclude"_s, u"1"_s}, "zgrade nema faza"},
    {"bad vat", {u"price"_s, u"--service"_s, u"KonzA"_s, u"--vat"_s, u"-5"_s}, "--vat -5: stopa može biti od 0 do 100"},
    {"signed deviation", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--deviation"_s, u"-40"_s}, "--deviation prima cijeli postotak bez predznaka: 40"},
    {"deviation of supervision", {u"price"_s, u"--supervision"_s, u"zgrade"_s, u"--value"_s, u"1000000"_s, u"--category"_s, u"III"_s, u"--deviation"_s, u"10"_s}, "zgrade ne prima odstupanje"},
    {"deviation of a plan", {u"price"_s, u"--service"_s, u"PDPU"_s, u"--value"_s, u"2000"_s, u"--deviation"_s, u"10"_s}, "PDPU ne prima odstupanje"},
    {"reduce alone", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--reduce"_s}, "--reduce ide uz --deviation"},
    {"decrease and increase", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--decrease"_s, u"5"_s, u"--increase"_s, u"5"_s}, "navedite --decrease ili --increase, ne oboje"},
    {"unknown option", {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--categroy"_s, u"I"_s}, "nepoznata opcija --categroy"},
    {"stray argument", {u"price"_s, u"Avisoko"_s}, "neočekivani argument Avisoko"},
    {"services option", {u"services"_s, u"--all"_s}, "services prima samo --json"},
    {"batch header", {u"batch"_s, QStringLiteral(VESK_CLI_DATA "/batch-bad-header.csv")}, "zaglavlje tablice navodi categroy; stupci su service, entry, supervision, value, category, scale, currency, rate, deviation, reduce, hour-price, variant, exclude, decrease, increase, vat, name, svaki jednom"},
    {"batch empty", {u"batch"_s, u"-"_s}, "tablica nema retka zaglavlja"},
    {"batch file missing", {u"batch"_s, u"/nonexistent/jobs.csv"_s}, "/nonexistent/jobs.csv ne može se pročitati: 2: Datoteka ili mapa ne postoji"},
};
// clang-format on

std::string caseName(const ::testing::TestParamInfo<UsageCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "value of
    // 13 digits" becomes value_of_13_digits.
    std::string name = info.param.name;
    for (char& ch : name) {
        // Only blanks and hyphens are replaced. A row name with other punctuation, such as a comma
        // or a full stop, needs its character added here, or GoogleTest rejects the name when it
        // registers the tests.
        ch = (ch == ' ' || ch == '-') ? '_' : ch;
    }
    return name;
}

// A row runs alone under its name, for example
// Cases/CliUsage.NamesTheErrorAndTheValidValues/no_command.
INSTANTIATE_TEST_SUITE_P(Cases, CliUsage, ::testing::ValuesIn(kCases), caseName);

// The version and each command's help go to standard output with status 0, in Croatian.
TEST(CliHelp, TheVersionAndEachCommandsHelp) {
    const CalcRun version = runCalc({u"--version"_s});
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, so this line has to change together with the program's
    // version.
    EXPECT_EQ(version.out, "vesk-calc 0.1.0\n");
    struct HelpCase {
        QStringList arguments;
        // Only the beginning is fixed, so the rest of a help text can change without touching the
        // table. It also labels the case when a check fails.
        const char* begins;
    };
    // Both spellings, --help and -h, are covered. The price row with a service but no value shows
    // that a request for help wins over options that are still missing.
    const HelpCase kHelp[] = {
        {{u"--help"_s}, "Upotreba: vesk-calc naredba [opcije]\n"},
        {{u"price"_s, u"--help"_s}, "Upotreba:\n  vesk-calc price (--service ŠIFRA"},
        {{u"price"_s, u"--service"_s, u"Avisoko"_s, u"-h"_s}, "Upotreba:\n  vesk-calc price"},
        {{u"open"_s, u"--help"_s}, "Upotreba:\n  vesk-calc open DATOTEKA"},
        {{u"batch"_s, u"--help"_s}, "Upotreba:\n  vesk-calc batch"},
        {{u"curve"_s, u"--help"_s}, "Upotreba:\n  vesk-calc curve"},
        {{u"services"_s, u"--help"_s}, "Upotreba:\n  vesk-calc services"},
    };
    for (const HelpCase& c : kHelp) {
        const CalcRun run = runCalc(c.arguments);
        EXPECT_EQ(run.status, 0) << c.begins;
        // Help that was asked for is a result, not an error, so nothing may reach standard error.
        EXPECT_TRUE(run.err.isEmpty());
        EXPECT_TRUE(run.out.startsWith(c.begins)) << run.out.toStdString();
        // The general help and the help of each command here must all explain the exit statuses.
        EXPECT_TRUE(run.out.contains("Izlazni kôd: 0 izračunato")) << c.begins;
    }
}

} // namespace
} // namespace vesk::testing_support
