/*
 * Checks the text of the calculation report: its lines, its body, the document title and the
 * category label. Fixtures build calculations whose state goes to the formatting code along with a
 * fixed stamp. Golden files pin the encoded bytes of whole reports, one test per calculation,
 * while the smaller tests alter a part of a fixture or fill a bare state and look at particular
 * lines. Column positions matter, as the report is laid out with spaces.
 */
#include "documents/CalculationReport.h"

#include "DocumentFixtures.h"
#include "PricingOfCode.h"
#include "documents/CalculationBody.h"
#include "documents/Cp1250.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// A fixed version and date keep the reports the same on each run; a date taken from the clock
// would make them drift away from the golden files.
const ProgramStamp kStamp{kTestVersion, QDate(2026, 3, 5)};

QStringList report(Calculation c) {
    return reportLines(c.state, kStamp);
}

// The fixture is kept as a function pointer, so the calculation is built when its test runs and
// not while the parameter list is being set up.
struct GoldenCase {
    const char* golden;
    Calculation (*make)();
};

class ReportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGolden, MatchesByteForByte) {
    const QStringList lines = report(GetParam().make());
    // A wrong line count does not stop the test, so a report of the wrong length is still compared
    // with its golden file.
    EXPECT_EQ(lines.size(), kPageLines);
    EXPECT_TRUE(matchesGolden(encodeLines(lines), QString::fromLatin1(GetParam().golden)));
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfService, ReportGolden,
    ::testing::Values(GoldenCase{"report-building-design.txt", buildingDesign},
                      GoldenCase{"report-urban-plan-scale.txt", urbanPlanAtScale},
                      GoldenCase{"report-consulting-konza.txt", consultingArchitects},
                      GoldenCase{"report-consulting-konze.txt", consultingElectrical},
                      GoldenCase{"report-supervision-neinst.txt", electricalSupervision},
                      GoldenCase{"report-electrical-einst.txt", electricalDesign},
                      GoldenCase{"report-supervision-buildings.txt", buildingSupervision}),
    [](const auto& info) {
        // Test names may not hold a dash or a dot, so the file name is cut down:
        // report-urban-plan-scale.txt becomes urban_plan_scale. The calls change name in place.
        QString name = QString::fromLatin1(info.param.golden);
        name.remove(u"report-"_s).remove(u".txt"_s).replace(u'-', u'_');
        return name.toStdString();
    });

} // namespace
} // namespace vesk

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// Outer spaces are ignored while matching, but the line is returned untouched so that callers can
// check its indent and width. The first match wins, and an empty string means that none was found.
QString lineStartingWith(const QStringList& lines, const QString& start) {
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(start)) {
            return line;
        }
    }
    return {};
}

TEST(CalculationBody, TaxAndTotalOfAThousandAtTwentyFivePercentEndInColumn59) {
    Calculation c = withChosenAmount(consultingArchitects(), u"1.000,00"_s);
    const QStringList body = calculationBody(c.state, false, kStamp);
    const QString tax = lineStartingWith(body, u"PDV "_s);
    const QString total = lineStartingWith(body, u"U K U P N O: "_s);
    EXPECT_EQ(tax, u"  PDV 25 %: kn"_s + QString(39, u' ') + u"250,00"_s);
    EXPECT_EQ(total, u"  U K U P N O: kn"_s + QString(34, u' ') + u"1.250,00"_s);
    EXPECT_EQ(tax.size(), 59);
    EXPECT_EQ(total.size(), 59);
}

TEST(CalculationBody, TaxRateInItsPlainForm) {
    Calculation c = withChosenAmount(consultingArchitects(), u"1.000,00"_s);
    // The rate is changed after the fixture is built, so tax and total must come from the rate in
    // the state: 12.5 % of 1.000,00 is 125,00. The label is two characters longer than with 25,
    // and the padding has to give up those two for the line to stay at 59.
    c.state.vatRate = 12.5;
    const QStringList body = calculationBody(c.state, false, kStamp);
    const QString tax = lineStartingWith(body, u"PDV "_s);
    EXPECT_TRUE(tax.startsWith(u"  PDV 12,5 %: kn "_s)) << tax.toStdString();
    EXPECT_EQ(tax.size(), 59);
    EXPECT_TRUE(tax.endsWith(u" 125,00"_s));
    EXPECT_TRUE(lineStartingWith(body, u"U K U P N O"_s).endsWith(u" 1.125,00"_s));
}

TEST(CalculationBody, ALongPhaseNamePutsItsShareOnTheNextLineInTheShareColumn) {
    Calculation c = buildingDesign();
    // Index 2 is the third phase. The new name has 38 characters and would run past the share
    // column, which starts after 26.
    c.state.phases[2].name = u"3. Idejni projekt s dugim nazivom faze"_s;
    const QStringList body = calculationBody(c.state, false, kStamp);
    // indexOf looks for a whole line equal to the name, so finding it also proves that nothing
    // follows the name on its line. It gives -1 when there is no such line, hence the check before
    // the index is used.
    const qsizetype at = body.indexOf(u"3. Idejni projekt s dugim nazivom faze"_s);
    ASSERT_GE(at, 0);
    EXPECT_EQ(body[at + 1], QString(26, u' ') + u"20 %        66           6.600,00"_s);
    // Wrapping costs this phase one extra line, and the next phase follows directly without a gap.
    EXPECT_TRUE(body[at + 2].startsWith(u"4. Lokacijska dozvola"_s));
}

TEST(CalculationBody, OmitsTheNotesAndTheColumnHeadWhenTheWindowShowsNone) {
    Calculation c = consultingElectrical();
    // Emptying the chosen number is the one change to the fixture, so it alone must make the notes
    // and the column head go.
    c.state.chosenNs = ShownNumber::empty(NumberPattern::General);
    const QStringList body = calculationBody(c.state, false, kStamp);
    // Comparing the first eight lines in full shows that the gap closes up: the dashed rule comes
    // two empty lines after the price of the norm hour, with no remains of the notes or the head
    // between them.
    const QStringList head = body.mid(0, 8);
    EXPECT_EQ(head, (QStringList{QString(15, u' ') + c.state.title,
                                 {},
                                 {},
                                 u"Proračunska vrijednost: 1.000.000 kn"_s,
                                 u"Cijena norma sata: 100 kn"_s,
                                 {},
                                 {},
                                 QString(kRuleWidth, u'-')}));
}

TEST(CalculationBody, ACategoryVCalculationNamesCategoryV) {
    Calculation c = buildingDesign();
    // Nothing is priced again after this change, so the figures remain those of the fixture and
    // just the line with the category is checked.
    c.state.category = Category::V;
    const QStringList body = calculationBody(c.state, false, kStamp);
    EXPECT_EQ(lineStartingWith(body, u"Stupanj"_s), u"Stupanj složenosti: V"_s);
}

TEST(ReportLines, TheNameBoxPlaceholderIsStillTheCentredFirstLine) {
    const QStringList lines = report(consultingArchitects());
    // The page opens with an empty line, so the name sits at index 1. The placeholder is printed
    // like any name here, whereas documentTitle replaces it.
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QString(27, u' ') + kJobNamePlaceholder);
}

// The placeholder is recognised by an exact, case-sensitive match and gives way to the service
// title. The two plans priced by scale have "M 1 : 2000" closed up to "M2000", while PDPU keeps
// its spacing. For the consulting codes each "TEHNIČKO " goes together with its space, in typed
// names too: "TEHNIČKO i TEHNIČKO " leaves "i ", with the space at the end kept.
TEST(DocumentTitle, TypedNameOrServiceTitleWithoutScaleSpacingAndTechnicalPrefix) {
    struct Case {
        const char* name;
        QString code;
        bool byMapScale;
        QString typed;
        QString title;
        QString expected;
    };
    const Case cases[] = {
        {"typed name", u"Avisoko"_s, false, u"Kuća Horvat"_s, u"ARHITEKTONSKI PROJEKT ZGRADE"_s,
         u"Kuća Horvat"_s},
        {"placeholder", u"Avisoko"_s, false, kJobNamePlaceholder, u"ARHITEKTONSKI PROJEKT ZGRADE"_s,
         u"ARHITEKTONSKI PROJEKT ZGRADE"_s},
        {"placeholder differing in case is a typed name", u"Avisoko"_s, false,
         u"naziv - objekt - usluga"_s, u"X"_s, u"naziv - objekt - usluga"_s},
        {"zone plan scale", u"PPUPUZ"_s, true, kJobNamePlaceholder,
         u"UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 2000"_s,
         u"UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M2000"_s},
        {"settlement plan scale", u"PPUPUN"_s, true, kJobNamePlaceholder,
         u"URBANISTIČKI PLAN NASELJA M 1 : 5000"_s, u"URBANISTIČKI PLAN NASELJA M5000"_s},
        {"other plans keep the spacing", u"PDPU"_s, false, u"Plan M 1 : 500"_s, u"X"_s,
         u"Plan M 1 : 500"_s},
        {"consulting", u"KonzA"_s, false, kJobNamePlaceholder,
         u"TEHNIČKO SAVJETOVANJE INVESTITORA - arhitekti"_s,
         u"SAVJETOVANJE INVESTITORA - arhitekti"_s},
        {"electrical consulting", u"KonzE"_s, false, u"TEHNIČKO i TEHNIČKO "_s, u"X"_s, u"i "_s},
    };
    for (const Case& c : cases) {
        CalcState state;
        state.serviceCode = c.code;
        // The state is filled by hand and not through the menu, so the pricing is looked up from
        // the code to keep the two in agreement.
        state.pricing = testing_support::pricingOfCode(c.code);
        state.pricedByMapScale = c.byMapScale;
        state.jobName = c.typed;
        state.title = c.title;
        EXPECT_EQ(documentTitle(state), c.expected) << c.name;
    }
}

// A choice counts only while its frame is shown. The last case has both a category and a scale
// set, but with both frames hidden the label is empty.
TEST(CategoryLabel, ReadsTheChosenOptionOfTheShownFrame) {
    struct Case {
        const char* name;
        bool categories;
        int category; // option index, -1 for none
        bool scales;
        int scale;
        QString expected;
    };
    const Case cases[] = {
        {"category II", true, 1, false, -1, u"II"_s},
        {"category VI", true, 5, false, -1, u"VI"_s},
        {"scale 1:2000", false, -1, true, 1, u"Mj 1:2000"_s},
        {"nothing chosen", true, -1, true, -1, QString()},
        {"a hidden frame is not read", false, 3, false, 2, QString()},
    };
    for (const Case& c : cases) {
        CalcState state;
        state.categoriesShown = c.categories;
        state.scalesShown = c.scales;
        // Options count from 0, so category index 1 is II and scale index 1 is 1:2000. A scale
        // index of -1 becomes 0, the state's value for no scale, and does not reach mapScaleAt.
        state.category = Category::atIndex(c.category);
        state.mapScale = c.scale >= 0 ? mapScaleAt(c.scale) : 0;
        EXPECT_EQ(categoryLabel(state), c.expected) << c.name;
    }
}

} // namespace
} // namespace vesk
