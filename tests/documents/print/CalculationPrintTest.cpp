/*
 * Checks how a calculation becomes printable lines. A fixture's state goes through
 * calculationPrint, which returns PrintLine values made of runs, each a text with its starting
 * column, plus a point size for the line. The tests read that result in two ways: texts() flattens
 * the lines for comparison as a page, and columns() gives the starting column of each run, which
 * the flattened text cannot show. PrintColumns, the builder of such lines, is tested first on its
 * own.
 */
#include "documents/print/CalculationPrint.h"

#include "DocumentFixtures.h"
#include "documents/CalculationReport.h"
#include "documents/print/PrintColumns.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// A fixed day keeps the date in the last printed line predictable; its single-digit day and month
// also show the zero padding in 05.03.2026.
const QDate kToday(2026, 3, 5);

QList<PrintLine> printed(Calculation c) {
    return calculationPrint(c.state, kToday);
}

QStringList texts(const QList<PrintLine>& lines) {
    QStringList result;
    for (const PrintLine& line : lines) {
        result.append(lineText(line));
    }
    return result;
}

QList<int> columns(const PrintLine& line) {
    QList<int> result;
    for (const PrintRun& run : line.runs) {
        result.append(run.column);
    }
    return result;
}

TEST(PrintColumns, EveryTabStartsARunInItsColumnOrOnANewLine) {
    struct Case {
        const char* name;
        QString before;
        int column;
        QList<PrintLine> lines; // after writing "x" and ending the line
    };
    // Unlike TextColumns, a tab here opens a new run even when the text already reaches the
    // column: "abcd" and a tab to 5 give two runs, not one joined text. Writing an empty string
    // leaves no run behind, so the column zero case holds just the "x".
    const Case cases[] = {
        {"left of the column", u"ab"_s, 5, {{{{1, u"ab"_s}, {5, u"x"_s}}}}},
        {"at the column", u"abcd"_s, 5, {{{{1, u"abcd"_s}, {5, u"x"_s}}}}},
        {"past the column", u"abcdef"_s, 5, {{{{1, u"abcdef"_s}}}, {{{5, u"x"_s}}}}},
        {"column zero counts as one", u""_s, 0, {{{{1, u"x"_s}}}}},
        {"below one on a used line", u"ab"_s, -3, {{{{1, u"ab"_s}}}, {{{1, u"x"_s}}}}},
    };
    for (const Case& c : cases) {
        PrintColumns out;
        out.write(c.before);
        out.tab(c.column);
        out.write(u"x"_s);
        out.endLine();
        EXPECT_EQ(out.lines(), c.lines) << c.name;
    }
}

TEST(PrintColumns, RightAlignedTextEndsBeforeTheColumnAndTextAfterItJoinsItsRun) {
    PrintColumns out;
    out.write(u"Ukupno:"_s);
    // Eight characters that end before column 60 start in 60 - 8 = 52. The " kn" written
    // afterwards extends that run instead of opening one in column 60.
    out.rightAligned(u"1.000,00"_s, 60);
    out.write(u" kn"_s);
    out.endLine();
    const QList<PrintLine> expected{{{{1, u"Ukupno:"_s}, {52, u"1.000,00 kn"_s}}}};
    EXPECT_EQ(out.lines(), expected);
}

TEST(CalculationPrint, ABuildingDesignPrintsItsThirtyLinesInTheirColumns) {
    const QList<PrintLine> lines = printed(buildingDesign());
    // The amounts hang together: the phases add up to 329 hours, at 100 kn that is 32.900, 25 %
    // tax adds 8.225 and the total is 41.125. The ratio near the end uses the sum before tax:
    // 32.900 / 1.500.000 = 2,193 %.
    const QStringList expected{
        u"                          Kuća Šimić, Đakovo"_s,
        u""_s,
        u""_s,
        u""_s,
        u"ARHITEKTONSKI PROJEKT ZGRADE"_s,
        u"Proračunska vrijednost: 1.500.000 kn"_s,
        u"Stupanj složenosti: II"_s,
        u"Okvir norma sati: 312 - 421"_s,
        u"Cijena norma sata: 100 kn"_s,
        u"Broj norma sati se temeljem"_s,
        u"članka br. 14 mijenja za - 40 %"_s,
        u"Norma Svi norma sati su umanjeni za ~ 10 %"_s,
        u""_s,
        u"  Naziv faze usluge       udio    br. Ns           Iznos"_s,
        u"1. Provjera zadatka        3 %        10           1.000,00"_s,
        u"2. Idejno rješenje         7 %        23           2.300,00"_s,
        u"3. Idejni projekt         20 %        66           6.600,00"_s,
        u"4. Lokacijska dozvola      3 %        10           1.000,00"_s,
        u"5. Glavni projekt         24 %        79           7.900,00"_s,
        u"6. Građevna dozvola        3 %        10           1.000,00"_s,
        u"7. Izvedbeni projekt      32 %       105          10.500,00"_s,
        u"8. Troškovnik              8 %        26           2.600,00"_s,
        QString(86, u'-'),
        u"   Ukupno:                           329          32.900,00"_s,
        u""_s,
        u"PDV 25 %: kn                                       8.225,00"_s,
        u"U K U P N O: kn                                   41.125,00"_s,
        u""_s,
        u""_s,
        u"To je 2,193 % od proračunske vrijednosti"_s,
        u""_s,
        u""_s,
        u""_s,
        u""_s,
        u""_s,
        u""_s,
        u"Izračun troškova izrađen programom Vesk, dne: 05.03.2026"_s,
    };
    EXPECT_EQ(texts(lines), expected);
    // Stops here on a wrong count, since the checks below index into lines.
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(columns(lines[13]), (QList<int>{3, 27, 35, 52}));
    EXPECT_EQ(columns(lines[20]), (QList<int>{1, 27, 38, 51}));
    EXPECT_EQ(columns(lines[23]), (QList<int>{4, 38, 51}));
    constexpr qsizetype kFootnoteFrom = 29; // "To je ..." and what follows
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The blank lines are checked as well: those after the ratio line carry the footnote size
        // too.
        EXPECT_EQ(lines[i].points, i < kFootnoteFrom ? kPrintPoints : kFootnotePoints)
            << "line " << i + 1;
    }
}

TEST(CalculationPrint, TheNameEndsInColumn44UntilItIsTooLongThenStartsInColumnOne) {
    struct Case {
        int length;
        int column;
    };
    // The start is 45 - length, so 18 letters begin in column 27. Length 44 is the last to fit, in
    // column 1; longer names also start there and are kept whole, not cut.
    for (const Case& c :
         {Case{1, 44}, Case{18, 27}, Case{43, 2}, Case{44, 1}, Case{45, 1}, Case{90, 1}}) {
        Calculation calculation = buildingDesign();
        calculation.state.jobName = QString(c.length, u'n');
        const PrintLine first = printed(calculation).front();
        ASSERT_EQ(first.runs.size(), 1) << "length " << c.length;
        EXPECT_EQ(first.runs.front().column, c.column) << "length " << c.length;
        EXPECT_EQ(first.runs.front().text.size(), c.length);
    }
}

TEST(CalculationPrint, WithoutThePhaseFrameOnlyTheShortHeadAndNoTotalLine) {
    const QStringList lines = texts(printed(consultingArchitects()));
    EXPECT_TRUE(lines.contains(u"                                  br. Ns           Iznos"_s));
    for (const QString& line : lines) {
        // The match is case-sensitive and exact, so a spaced grand total, "U K U P N O:", would
        // not trip it.
        EXPECT_FALSE(line.contains(u"Ukupno:"_s)) << line.toStdString();
        EXPECT_FALSE(line.contains(u"Naziv faze usluge"_s)) << line.toStdString();
        EXPECT_FALSE(line.startsWith(u"---"_s)) << line.toStdString();
    }
    // The tax line has to come directly under the short head, with no phase rows or rule between
    // them.
    EXPECT_EQ(lines.indexOf(u"PDV 25 %: kn                                       5.875,00"_s),
              lines.indexOf(u"                                  br. Ns           Iznos"_s) + 1);
}

TEST(CalculationPrint, OptionalLinesFollowTheWindow) {
    Calculation c = buildingDesign();
    c.state.deviationNote.clear();
    c.state.adjustmentNote.clear();
    c.state.categoriesShown = false; // no category to read: no category line
    const QStringList lines = texts(printed(c));
    EXPECT_EQ(
        lines.mid(4, 5),
        (QStringList{u"ARHITEKTONSKI PROJEKT ZGRADE"_s, u"Proračunska vrijednost: 1.500.000 kn"_s,
                     u"Okvir norma sati: 312 - 421"_s, u"Cijena norma sata: 100 kn"_s, u""_s}));

    Calculation scaled = urbanPlanAtScale();
    scaled.state.mapScale = 1000;
    EXPECT_TRUE(texts(printed(scaled)).contains(u"Stupanj složenosti: Mj 1:1000"_s))
        << "a unit-based service prints its scale too";
}

TEST(CalculationPrint, ALongPhaseNameSendsItsShareToTheNextLineInTheShareColumn) {
    Calculation c = buildingDesign();
    c.state.phases[0].name = u"1. Provjera projektnog zadatka i podloga"_s;
    const QList<PrintLine> lines = printed(c);
    EXPECT_EQ(lineText(lines[14]), u"1. Provjera projektnog zadatka i podloga"_s);
    // The first phase now takes two lines. Its name fills 40 columns and the share has to start in
    // 28, so share, hours and amount move down together: 29 - 1 = 28, 41 - 2 = 39 and 60 - 8 = 52.
    // The second phase therefore shifts from index 15 to 16.
    EXPECT_EQ(columns(lines[15]), (QList<int>{28, 39, 52}));
    EXPECT_EQ(lineText(lines[16]).left(19), u"2. Idejno rješenje "_s);
}

} // namespace
} // namespace vesk
