// "vesk-calc curve" and "price --target-fee", run as the real binary.
#include "support/CalcProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// A failed run is reported but does not stop the caller: output that holds no JSON object becomes
// an empty one, whose values read as 0, so the caller's comparisons fail as well.
QJsonObject priceJson(const QStringList& arguments) {
    const CalcRun run = runCalc(QStringList{u"price"_s} + arguments + QStringList{u"--json"_s});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

// Five points over the range of "Projekti zgrada", with both sides of its category limits;
// each row is what "price" gives at that value.
TEST(CliCurve, CsvRowsArePricesAtTheirValues) {
    const CalcRun run = runCalc({u"curve"_s, u"--service"_s, u"Avisoko"_s, u"--category"_s,
                                 u"III"_s, u"--csv"_s, u"--points"_s, u"5"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The five points are spaced by a constant factor: 150 000 to 150 000 000 is 1 000 times in
    // four steps, about 5,6234 each, and 150 000 x 5,6234 gives 843 512. The limits 22 000 000 and
    // 37 000 000 each add a pair, the limit and the value one below it, which makes nine rows.
    EXPECT_EQ(run.out, "value,nsMin,nsMax\n150000,62,82\n843512,265,336\n4743416,1124,1370\n"
                       "21999999,4062,4779\n22000000,4062,4779\n26674191,4773,5591\n"
                       "36999999,6277,7299\n37000000,6277,7299\n150000000,20258,22824\n");
    // One point below both limits and one between them. The first cell goes back to "price" as its
    // value, the other two are what it must answer.
    for (const QString& row : {u"843512,265,336"_s, u"26674191,4773,5591"_s}) {
        const QStringList cells = row.split(u',');
        const QJsonObject price = priceJson(
            {u"--service"_s, u"Avisoko"_s, u"--value"_s, cells[0], u"--category"_s, u"III"_s});
        EXPECT_EQ(price.value(u"nsMin"_s).toDouble(), cells[1].toDouble()) << row.toStdString();
        EXPECT_EQ(price.value(u"nsMax"_s).toDouble(), cells[2].toDouble()) << row.toStdString();
    }
}

// The fee drops where a new bracket starts: 81 399 pays about 3,8 %, which is 3 093, and 81 400
// pays 3,5 %, which is 2 849. Without a row on both sides of the bound the drop would read as a
// slope between distant points.
TEST(CliCurve, FeeCsvStepsAtTheBracketBounds) {
    const CalcRun run =
        runCalc({u"curve"_s, u"--supervision"_s, u"NEinst"_s, u"--csv"_s, u"--points"_s, u"4"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.startsWith(u"value,fee\n40700,1547\n81399,3093\n81400,2849\n"_s))
        << run.out.toStdString();
}

TEST(CliCurve, JsonHasEveryCurveTheMarksAndTheJob) {
    // No format is asked for, so this also holds "curve" to JSON as its default output.
    const CalcRun run = runCalc({u"curve"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s,
                                 u"1000000"_s, u"--category"_s, u"III"_s, u"--points"_s, u"8"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject curves = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(curves.value(u"kind"_s).toString(), u"normHours"_s);
    const QJsonArray series = curves.value(u"series"_s).toArray();
    ASSERT_EQ(series.size(), 5);
    EXPECT_TRUE(series.at(2).toObject().value(u"current"_s).toBool());
    EXPECT_EQ(curves.value(u"marks"_s).toArray().size(), 2);
    const QJsonObject job = curves.value(u"job"_s).toObject();
    EXPECT_EQ(job.value(u"nsMin"_s).toDouble(), 305.0);
    EXPECT_EQ(job.value(u"nsMax"_s).toDouble(), 385.0);
    // The upper 385 Ns at 100 kn.
    EXPECT_EQ(job.value(u"amountMax"_s).toDouble(), 38500.0);
}

TEST(CliCurve, SvgIsWellFormedWithTheCurvesAndTheJob) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"krivulja.svg"_s);
    const CalcRun run = runCalc({u"curve"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s,
                                 u"1000000"_s, u"--category"_s, u"III"_s, u"--svg"_s, path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int polylines = 0;
    QStringList titles;
    // A malformed document also ends this loop, because atEnd() is true after an error; the
    // hasError() check below is what tells the two endings apart. The element's name has to be
    // compared before readElementText(), which moves the reader on to the closing tag.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            polylines += xml.name() == u"polyline" ? 1 : 0;
            if (xml.name() == u"title") {
                titles << xml.readElementText();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A lower and an upper line for each of the five categories.
    EXPECT_EQ(polylines, 10);
    EXPECT_TRUE(titles.contains(u"ovaj posao: donji Ns"_s));
    EXPECT_TRUE(titles.contains(u"granica kat. I"_s));
}

// Before a scale is chosen no curve is the job's: all three scales are drawn in full.
TEST(CliCurve, WithNothingChosenEveryCurveIsDrawnInFull) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"upu.svg"_s);
    ASSERT_EQ(runCalc({u"curve"_s, u"--service"_s, u"PPUPUN"_s, u"--svg"_s, path}).status, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counted as text, one such line for each scale, so another order of the attributes or another
    // colour fails here even if the drawing is still sound.
    EXPECT_EQ(file.readAll().count("<polyline fill=\"none\" stroke=\"rgb(0,192,0)\""), 3);
}

// A command line that "curve" turns down: the arguments follow the word "curve", and the error is
// the first line of standard error without its "vesk-calc: " prefix.
struct CurveUsageCase {
    const char* name;
    QStringList arguments;
    const char* error;
};

// clang-format off
const CurveUsageCase kUsage[] = {
    {"one curve to name", {u"--service"_s, u"Avisoko"_s, u"--csv"_s}, "--csv ispisuje jednu krivulju: navedite je s --category, jednu od: I, II, III, IV, V"},
    {"one scale to name", {u"--service"_s, u"PPUPUN"_s, u"--csv"_s}, "--csv ispisuje jednu krivulju: navedite je s --scale, jednu od: 1000, 2000, 5000"},
    {"too few points",    {u"--service"_s, u"Avisoko"_s, u"--points"_s, u"1"_s}, "--points prima cijeli broj od 2 do 10000"},
    {"csv and svg",       {u"--service"_s, u"KonzA"_s, u"--csv"_s, u"--svg"_s, u"x.svg"_s}, "navedite --csv ili --svg, ne oboje"},
    {"no service",        {u"--csv"_s}, "navedite uslugu: --service ŠIFRA, --entry \"IZBORNIK/STAVKA\" ili --supervision VRSTA"},
};
// clang-format on

TEST(CliCurve, UsageErrors) {
    for (const CurveUsageCase& c : kUsage) {
        SCOPED_TRACE(c.name);
        const CalcRun run = runCalc(QStringList{u"curve"_s} + c.arguments);
        EXPECT_EQ(run.status, 1);
        // The line break closes the comparison, so the first line must match to its end, while
        // anything printed after it is left open.
        EXPECT_TRUE(run.err.startsWith("vesk-calc: "_ba + c.error + "\n")) << run.err.toStdString();
    }
}

TEST(CliCurve, AnSvgThatCannotBeWrittenFails) {
    const CalcRun run = runCalc(
        {u"curve"_s, u"--service"_s, u"KonzA"_s, u"--svg"_s, u"/nonexistent/folder/k.svg"_s});
    // Status 3 keeps a file that cannot be written apart from a usage error (1) and a refused
    // price (2).
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.startsWith(
        "vesk-calc: /nonexistent/folder/k.svg ne može se pisati: 2: Datoteka ili mapa ne postoji"))
        << run.err.toStdString();
}

// A middle variant of 283 Ns at 100 kn between 26 100 and 30 500 kn.
TEST(CliTargetFee, TextAndJsonSayWhereTheFeeStandsAndWhatAppliesIt) {
    // The list ends with the option itself, so each run below appends just the amount.
    const QStringList middle{u"price"_s,   u"--service"_s,   u"Avisoko"_s, u"--value"_s,
                             u"1000000"_s, u"--category"_s,  u"II"_s,      u"--variant"_s,
                             u"middle"_s,  u"--target-fee"_s};
    const CalcRun text = runCalc(middle + QStringList{u"30000"_s});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    // 30 000 / 283 is 106,01; 30 000 / 26 100 is 114,94 %; the position is 3 900 of the 4 400
    // between the two amounts, 88,64 %. The proposed 5,46 % is not the plain ratio 300 / 283,
    // which would be 6,01 %, so it cannot be checked by dividing the totals.
    EXPECT_TRUE(
        text.out.endsWith("\nCiljana cijena: 30.000,00 kn\n"
                          "Norma sati po sadašnjoj cijeni (100,00 kn): 300,0\n"
                          "Cijena norma sata za odabranih 283 Ns: 106,01 kn\n"
                          "Prema najnižem iznosu (26.100,00 kn): 114,94 %\n"
                          "Prema najvišem iznosu (30.500,00 kn): 98,36 %\n"
                          "Položaj između najnižeg (0 %) i najvišeg (100 %) iznosa: 88,64 %\n"
                          "Primijeni: opće uvećanje Ns za 5,46 %, iznos izračuna bit će "
                          "30.000,00 kn (--increase 5,46)\n"))
        << text.out.toStdString();

    const CalcRun below = runCalc(middle + QStringList{u"10000"_s, u"--json"_s});
    ASSERT_EQ(below.status, 0) << below.err.toStdString();
    const QJsonObject target =
        QJsonDocument::fromJson(below.out).object().value(u"targetFee"_s).toObject();
    EXPECT_TRUE(target.value(u"belowLowest"_s).toBool());
    EXPECT_TRUE(target.value(u"warning"_s).toString().startsWith(u"UPOZORENJE"_s));
    // 64.7 % below is beyond the general decrease: the one-off price reaches it.
    const QJsonObject apply = target.value(u"apply"_s).toObject();
    EXPECT_EQ(apply.value(u"option"_s).toString(), u"hour-price"_s);
    // 10 000 / 283 Ns, rounded to two decimals.
    EXPECT_EQ(apply.value(u"value"_s).toString(), u"35,34"_s);

    for (const char* refused : {"0", "-5", "1e308"}) {
        const CalcRun run = runCalc(middle + QStringList{QString::fromUtf8(refused)});
        EXPECT_EQ(run.status, 1) << refused;
        // Of the three amounts only "1e308" starts with "1". All are usage errors, but it must get
        // a message other than "greater than 0".
        const bool notANumber = refused[0] == '1';
        EXPECT_EQ(run.err.contains("veći od 0"), !notANumber) << run.err.toStdString();
    }
}

// Beyond what a rate of 50 % and the highest price reach, nothing is proposed, and both
// reasons are said; what is proposed applies, to the amount the text gives.
TEST(CliTargetFee, ProposesOnlyWhatApplies) {
    // Without --target-fee at its end, unlike the list above, since the last run applies the
    // proposal instead of asking for one.
    const QStringList middle{u"price"_s,   u"--service"_s, u"Avisoko"_s,
                             u"--value"_s, u"1000000"_s,   u"--category"_s,
                             u"II"_s,      u"--variant"_s, u"middle"_s};
    // 100 000 000 over 283 Ns would take about 353 357 kn an hour, far above the highest price of
    // 32 767. The job itself is still priced, hence status 0.
    const CalcRun far = runCalc(middle + QStringList{u"--target-fee"_s, u"100000000"_s});
    ASSERT_EQ(far.status, 0) << far.err.toStdString();
    EXPECT_FALSE(far.out.contains("--hour-price")) << far.out.toStdString();
    EXPECT_TRUE(far.out.contains("nije dostižna općim umanjenjem ili uvećanjem"));
    EXPECT_TRUE(far.out.contains("nije dostižna jednokratnom cijenom norma sata, koja može biti "
                                 "od 0,01 do 32.767"));

    const CalcRun near = runCalc(middle + QStringList{u"--target-fee"_s, u"10000"_s, u"--json"_s});
    const QJsonObject apply = QJsonDocument::fromJson(near.out)
                                  .object()
                                  .value(u"targetFee"_s)
                                  .toObject()
                                  .value(u"apply"_s)
                                  .toObject();
    // The proposal is fed back as printed, its name as the option and its value with the decimal
    // comma.
    const CalcRun applied =
        runCalc(middle + QStringList{u"--"_s + apply.value(u"option"_s).toString(),
                                     apply.value(u"value"_s).toString(), u"--json"_s});
    ASSERT_EQ(applied.status, 0) << applied.err.toStdString();
    // Compared with the promised amount and not with the target: 283 x 35,34 is already 10 001,22,
    // so a price of two decimals need not hit 10 000 exactly.
    EXPECT_EQ(QJsonDocument::fromJson(applied.out).object().value(u"chosenAmount"_s).toDouble(),
              apply.value(u"chosenAmount"_s).toDouble());
}

} // namespace
} // namespace vesk::testing_support
