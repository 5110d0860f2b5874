#include "RoadFixture.h"

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Hands;

// The action that brings up the price once the value is typed. The switch in the test has no
// default, so a new trigger needs its own case there, or its road would end without a computation.
enum class Trigger { Category, Scale, Compute, Enter };

struct Steps {
    QStringList entries;
    QString typed;
    Trigger trigger;
    // Counted from zero and passed to the category or scale click, so 1 is the second category or
    // the scale 1 : 2000. Compute and Enter ignore it.
    int option;
    QStringList boxTitles; // every box on the road, in order
};

// The price comes in two forms. With a range of Ns the totals are Ns times 100 kn, as 261 gives
// 26.100,00 and 305 gives 30.500,00, and the chosen amount is still 0. The electrical rows have 0
// for both Ns: there both totals and the chosen amount hold one and the same sum, and the hint
// says that the work is done.
struct Price {
    double nsMin;
    double nsMax;
    QString totalMin;
    QString totalMax;
    QString chosenAmount;
    QString hint;
};

struct Shown {
    QString title;
    QString range;
    QString unit;
    QString inputLabel;
    // None does not mean a hidden phase frame: the building design shows the frame with None,
    // while the consulting roads hide it.
    PhaseMask mask;
    bool phaseFrame;
    bool categoryFrame;
    int columns;
    bool scaleFrame;
    bool supervisionPanel;
};

struct RoadCase {
    const char* name;
    Steps steps;
    Price price;
    Shown shown;
};

const QString kChoose = u"Odaberite broj Ns (min - sred - max)"_s;
// The two scaled plans keep this hint after the scale click has produced their price, so their
// rows expect it together with the totals.
const QString kUnitsThenC = u"Unesite obr. jed. i kliknite 'C'"_s;
const QString kDone = u"G O T O V O"_s;
const QString kBudget = u"Proračunska vrijednost"_s;
const QString kUnits = u"Obračunske jedinice"_s;
const QString kPanel = u"Nadzor i savjet/Nadzor"_s;
const QString kReminder = u" Umanjeni broj obračunskih jedinica"_s;

// clang-format off
const RoadCase kRoads[] = {
    {"design service",
     {{u"Arhitekti/Projekti zgrada"_s}, u"1000000"_s, Trigger::Category, 1, {}},
     {261, 305, u"26.100,00"_s, u"30.500,00"_s, u"0"_s, kChoose},
     {u"ARHITEKTONSKI PROJEKT ZGRADE"_s, u"150.000  do  150.000.000"_s, u"kn"_s, kBudget, PhaseMask::None, true, true, 5, false, false}},
    {"study with three phases",
     {{u"Građ. inž./Geotehnički elaborat"_s}, u"1000000"_s, Trigger::Category, 2, {}},
     {71, 92, u"7.100,00"_s, u"9.200,00"_s, u"0"_s, kChoose},
     {u"IZRADA GEOTEHNIČKOG ELABORATA"_s, u"220.000  do  220.000.000"_s, u"kn"_s, kBudget, PhaseMask::ThreePhases, true, true, 5, false, false}},
    {"study with four phases",
     {{u"Elaborati/Toplinska svojstva"_s}, u"1000000"_s, Trigger::Category, 1, {}},
     {25, 30, u"2.500,00"_s, u"3.000,00"_s, u"0"_s, kChoose},
     {u"ELABORAT TOPLINSKIH SVOJSTAVA ZGRADE"_s, u"150.000  do  150.000.000"_s, u"kn"_s, kBudget, PhaseMask::FourPhases, true, true, 5, false, false}},
    {"electrical design",
     {{u"El. inž./Projekti elektroenergetike"_s}, u"370000"_s, Trigger::Category, 0, {}},
     {0, 0, u"28.267,00"_s, u"28.267,00"_s, u"28.267,00"_s, kDone},
     {u"PROJEKTI ELEKTROENERGETIKE"_s, u"37.000  do  370.000.000"_s, u"kn"_s, kBudget, PhaseMask::ElectricalDesign, true, true, 6, false, false}},
    {"spatial plan without scale",
     {{u"Prost. plan/PPPPO"_s}, u"20000"_s, Trigger::Enter, 0, {}},
     {6101, 7321, u"610.100,00"_s, u"732.100,00"_s, u"0"_s, kChoose},
     {u"PROSTORNI PLAN PODRUČJA POSEBNIH OBILJEŽJA"_s, u"5.000  do  100.000"_s, u"o.j."_s, kUnits, PhaseMask::SpatialPlan, true, false, 5, false, false}},
    {"spatial plan at 1:1000",
     {{u"Prost. plan/UPU naselja"_s}, u"10000"_s, Trigger::Scale, 0, {}},
     {3972, 4772, u"397.200,00"_s, u"477.200,00"_s, u"0"_s, kUnitsThenC},
     {u"URBANISTIČKI PLAN NASELJA M 1 : 1000"_s, u"500  do  50.000"_s, u"o.j."_s, kUnits, PhaseMask::SpatialPlan, true, false, 5, true, false}},
    {"spatial plan at 1:2000",
     {{u"Prost. plan/UPU zona"_s}, u"10000"_s, Trigger::Scale, 1, {kReminder}},
     {3376, 4056, u"337.600,00"_s, u"405.600,00"_s, u"0"_s, kUnitsThenC},
     {u"UPU ZONA IZDVOJENIH NAMJENA I DIJELA NASELJA M 1 : 2000"_s, u"500  do  50.000"_s, u"o.j."_s, kUnits, PhaseMask::SpatialPlan, true, false, 5, true, false}},
    {"supervision of buildings",
     {{kPanel, u"Nadzor i savjet/Nadzor/zgrada"_s}, u"1000000"_s, Trigger::Category, 2, {}},
     {149, 187, u"14.900,00"_s, u"18.700,00"_s, u"0"_s, kChoose},
     {u"NADZOR ZGRADA"_s, u"150.000  do  150.000.000"_s, u"kn"_s, kBudget, PhaseMask::None, false, true, 5, false, true}},
    {"supervision of electrical works",
     {{kPanel, u"Nadzor i savjet/Nadzor/elektro. inž. radova"_s}, u"500000"_s, Trigger::Enter, 0, {}},
     {0, 0, u"13.200,00"_s, u"13.200,00"_s, u"13.200,00"_s, kDone},
     {u"NADZOR ELEKTRO INŽENJERSKIH RADOVA"_s, u"40.700  do  370.000.000"_s, u"kn"_s, kBudget, PhaseMask::None, false, false, 6, false, true}},
    {"consulting of architects",
     {{u"Nadzor i savjet/Savjetovanje/Arhitekti"_s}, u"1000000"_s, Trigger::Compute, 0, {}},
     {41, 47, u"4.100,00"_s, u"4.700,00"_s, u"0"_s, kChoose},
     {u"TEHNIČKO SAVJETOVANJE INVESTITORA - arhitekti"_s, u"150.000  do  370.000.000"_s, u"kn"_s, kBudget, PhaseMask::None, false, false, 5, false, false}},
    {"consulting of electrical engineers",
     {{u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s}, u"1000000"_s, Trigger::Compute, 0, {}},
     {0, 0, u"5.000,00"_s, u"5.000,00"_s, u"5.000,00"_s, kDone},
     {u"TEHNIČKO SAVJETOVANJE INVESTITORA - el. inženjeri"_s, u"40.700  do  370.000.000"_s, u"kn"_s, kBudget, PhaseMask::None, false, false, 5, false, false}},
};
// clang-format on

TEST(SelectionRoad, FromTheMenuEntryToTheFirstPrice) {
    for (const RoadCase& c : kRoads) {
        SCOPED_TRACE(c.name);
        Hands hands;
        for (const QString& entry : c.steps.entries) {
            hands.choose(entry);
        }
        EXPECT_EQ(hands.window().txtPV.text, QString());
        hands.type(c.steps.typed);
        for (const QString& title : c.steps.boxTitles) {
            hands.boxes.expectMessage(title);
        }
        switch (c.steps.trigger) {
        case Trigger::Category:
            hands.session.options().categoryClicked(*Category::atIndex(c.steps.option));
            break;
        case Trigger::Scale:
            hands.session.options().scaleClicked(c.steps.option);
            break;
        case Trigger::Compute:
            hands.session.computation().computeCommand();
            break;
        case Trigger::Enter:
            EXPECT_TRUE(hands.session.computation().enterPressed());
            break;
        }
        EXPECT_EQ(hands.boxes.boxCount(), c.steps.boxTitles.size());

        const CalcState& s = hands.state();
        const WindowModel& w = hands.window();
        EXPECT_EQ(s.nsMin, c.price.nsMin);
        EXPECT_EQ(s.nsMax, c.price.nsMax);
        EXPECT_TRUE(w.picCijena.shown);
        EXPECT_EQ(w.lblSumamin.text, c.price.totalMin);
        EXPECT_EQ(w.lblSumamax.text, c.price.totalMax);
        EXPECT_EQ(w.lblOdabir.text, c.price.chosenAmount);
        EXPECT_EQ(w.lblSlijed.text, c.price.hint);
        EXPECT_EQ(w.lblProjekt.text, c.shown.title);
        EXPECT_EQ(w.lblOkvir.text, c.shown.range);
        EXPECT_EQ(w.lblValuta.text, c.shown.unit);
        EXPECT_EQ(w.lblPv.text, c.shown.inputLabel);
        EXPECT_TRUE(w.fraPV.shown);
        EXPECT_EQ(w.phaseMask, c.shown.mask);
        EXPECT_EQ(w.fraFaze.shown, c.shown.phaseFrame);
        EXPECT_EQ(w.fraKat.shown, c.shown.categoryFrame);
        EXPECT_EQ(w.categoryColumns, c.shown.columns);
        EXPECT_EQ(w.optK[5].shown, c.shown.columns == 6);
        EXPECT_EQ(w.fraMjerilo.shown, c.shown.scaleFrame);
        EXPECT_EQ(w.picNdzr.shown, c.shown.supervisionPanel);
        EXPECT_EQ(w.txtPV.text, formatNumber(c.steps.typed.toDouble(), NumberPattern::Grouped));
    }
}

} // namespace
} // namespace vesk
