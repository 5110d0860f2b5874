/*
 * Compares calculations in euro, or in a unit chosen at a euro rate, with the same calculation in
 * kuna. An EuroDesk sets its working currency before a service is chosen, and computeIn takes it
 * through one calculation; norm hours must then match those of the kuna amount, while prices,
 * ranges and labels follow the currency. Further tests cover bounds and brackets at the nearest
 * whole euro, conversion both ways, the hour prices, and how long a chosen unit lasts.
 */
#include "CommandsFixture.h"
#include "engine/Rounding.h"

#include <cmath>

// Calculations in euro at the fixed rate against their kuna twins.
namespace vesk::testing_support {
namespace {

const QString kBuilding = u"Arhitekti/Projekti zgrada"_s;
const QString kPanel = u"Nadzor i savjet/Nadzor"_s;
const TypedPrice kEuroPrice{13.27, u"13,27"_s};

// Every phase amount of the chosen variant is its norm hours times the price.
void expectPhasesPricedAt(const Desk& desk, double price) {
    // Only the first phaseCount entries belong to the calculation. A phase without norm hours
    // counts as 0 and must show a zero amount, not an empty text.
    for (int i = 0; i < desk.session.state().phaseCount; ++i) {
        const PhaseRow& phase = desk.session.state().phases[static_cast<size_t>(i)];
        EXPECT_EQ(phase.amountChosen.text(),
                  formatNumber(phase.ns.orZero() * price, NumberPattern::Cents))
            << "phase " << i;
    }
}

struct EuroDesk : Desk {
    // The currency applies from the next service chosen, so it is set before anything else. The
    // euro price is passed for a kuna desk too, but the kuna calculation does not use it.
    explicit EuroDesk(Currency currency) { session.workingCurrency().use(currency, kEuroPrice); }

    // A menu entry, or a supervision kind by its option index when the path is the panel.
    void computeIn(const QString& plainPath, int supervisionIndex, const QString& value,
                   int category) {
        // The path comes first because a supervision kind can only be chosen once its panel is
        // open, and the value last because choosing a service starts the calculation again.
        session.selection().chooseMenuEntry(plainPath);
        if (supervisionIndex >= 0) {
            session.supervision().chooseSupervisionKind(supervisionIndex);
        }
        type(value);
        // Category 0 stands for services without categories, which are computed with the toolbar
        // button instead. The numbered category is dereferenced unchecked, so the number must
        // belong to an existing category.
        if (category > 0) {
            session.options().categoryClicked(*Category::numbered(category));
        } else {
            commands.runToolbarCommand(0);
        }
    }
};

struct EuroTest : ::testing::Test, EuroDesk {
    EuroTest()
        : EuroDesk(Currency::Euro) {}
};

// Whole euro values whose kuna amount at 7.5345 is whole too (2 000 € = 15 069 kn).
struct TwinCase {
    const char* name;
    QString path;
    int supervisionIndex;
    QString euro;
    QString kuna;
    int category;
};

const std::vector<TwinCase> kTwins{
    {"building", kBuilding, -1, u"200000"_s, u"1506900"_s, 2},
    {"building category V", kBuilding, -1, u"4000000"_s, u"30138000"_s, 5},
    {"geotechnical report", u"Građ. inž./Geotehnički elaborat"_s, -1, u"60000"_s, u"452070"_s, 3},
    {"consulting", u"Nadzor i savjet/Savjetovanje/Arhitekti"_s, -1, u"1000000"_s, u"7534500"_s, 0},
    {"supervision of buildings", kPanel, 0, u"200000"_s, u"1506900"_s, 2},
    {"supervision of tunnels", kPanel, 8, u"2000000"_s, u"15069000"_s, 4},
};

TEST(EuroTwinsTest, AValueInEuroGivesTheNormHoursOfItsKunaAmount) {
    for (const TwinCase& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        EuroDesk euro(Currency::Euro);
        EuroDesk kuna(Currency::Kuna);
        euro.computeIn(twin.path, twin.supervisionIndex, twin.euro, twin.category);
        kuna.computeIn(twin.path, twin.supervisionIndex, twin.kuna, twin.category);
        // Two failed computations would both leave 0 and agree, so the kuna side has to have a
        // result first.
        ASSERT_GT(kuna.state().nsMax, 0);
        EXPECT_EQ(euro.state().nsMin, kuna.state().nsMin);
        EXPECT_EQ(euro.state().nsMax, kuna.state().nsMax);
        EXPECT_EQ(euro.view().lblValuta.text, u"€"_s);
        EXPECT_EQ(euro.view().lblValutaF.text, u"€"_s);
        EXPECT_EQ(euro.view().lblnNs.text, u"Ns, €"_s);
        EXPECT_EQ(euro.view().lblKurs.text, u"7,5345"_s);
        EXPECT_EQ(euro.view().lblcNs.text, u"13,27"_s);
        EXPECT_EQ(kuna.view().lblValuta.text, u"kn"_s);
        // The euro calculation must get through without a message or a question.
        EXPECT_EQ(euro.boxes.boxCount(), 0);
    }
}

// The regulation's kuna bounds divided by the fixed rate, halves to even.
TEST_F(EuroTest, RangesAreTheKunaBoundsAtTheFixedRate) {
    // For buildings 150 000 kn / 7.5345 = 19 908.4, shown as 19.908, and 150 000 000 kn / 7.5345
    // gives 19.908.421.
    const std::vector<std::tuple<QString, int, QString>> ranges{
        {kBuilding, -1, u"19.908  do  19.908.421"_s},
        {u"Građ. inž./Vodovod i kan. u zgradama"_s, -1, u"2.920  do  1.459.951"_s},
        {u"El. inž./Projekti elektroenergetike"_s, -1, u"4.911  do  49.107.439"_s},
        {u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s, -1, u"5.402  do  49.107.439"_s},
        {kPanel, 14, u"5.402  do  49.107.439"_s},
    };
    for (const auto& [path, index, range] : ranges) {
        SCOPED_TRACE(path.toStdString());
        session.selection().chooseMenuEntry(path);
        if (index >= 0) {
            session.supervision().chooseSupervisionKind(index);
        }
        EXPECT_EQ(view().lblOkvir.text, range);
    }
    choose(kBuilding);
    // The state holds the rounded bounds, the same whole numbers that the range text shows, so the
    // window cannot promise a limit that the check does not apply.
    EXPECT_EQ(state().pvLow, 19908);
    EXPECT_EQ(state().pvHigh, 19908421);
    // One euro below the lower bound has to be refused.
    type(u"19907"_s);
    boxes.expectMessage(u" Unos izvan granice"_s);
    session.options().categoryClicked(Category::II);
    EXPECT_EQ(boxes.boxCount(), 1);
}

// 22 000 000 kn is 2 919 902 €, 37 000 000 kn is 4 910 744 €.
TEST(EuroLimitsTest, ACategoryLimitHoldsFromItsConvertedAmount) {
    struct Case {
        QString euro;
        int category;
        bool refused;
    };
    const std::vector<Case> cases{
        {u"2919901"_s, 1, false}, {u"2919902"_s, 1, true}, {u"2919903"_s, 1, true},
        {u"4910743"_s, 2, false}, {u"4910744"_s, 2, true}, {u"4910745"_s, 2, true},
        {u"4910744"_s, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euro.toStdString() + " category " + std::to_string(c.category));
        EuroDesk desk(Currency::Euro);
        if (c.refused) {
            desk.boxes.expectMessage(u" Unos izvan granica"_s);
        }
        desk.computeIn(kBuilding, -1, c.euro, c.category);
        // The limit is stored converted and rounded: 22 000 000 / 7.5345 = 2 919 901.8 becomes
        // 2919902.
        EXPECT_EQ(desk.state().categoryLimit[0], 2919902);
        // A refused value must leave no total at all, not a total of zero.
        EXPECT_EQ(desk.state().totalMin.value.has_value(), !c.refused);
        EXPECT_EQ(desk.boxes.boxCount(), c.refused ? 1 : 0);
    }
}

// The brackets compare the value times 7.5345 with their kuna bounds; 403 300 kn lies between
// 53 527 € (403 299,2 kn) and 53 528 € (403 306,7 kn). The fee is a share of the euro value.
TEST(EuroBracketsTest, ABracketBoundDividesTheNeighbouringEuroValues) {
    struct Case {
        QString path;
        int supervisionIndex;
        QString euro;
        QString amount;
    };
    // One euro more moves the value into the next bracket with its lower share, so the fee drops
    // from 343 to 268 and from 1 499 to 1 413. Comparing the euro value itself with the kuna bound
    // would put both neighbours in the same bracket.
    const std::vector<Case> cases{
        {u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s, -1, u"53527"_s, u"343,00"_s},
        {u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s, -1, u"53528"_s, u"268,00"_s},
        {kPanel, 14, u"53527"_s, u"1.499,00"_s},
        {kPanel, 14, u"53528"_s, u"1.413,00"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + c.euro.toStdString());
        EuroDesk desk(Currency::Euro);
        desk.computeIn(c.path, c.supervisionIndex, c.euro, 0);
        EXPECT_EQ(desk.view().lblOdabir.text, c.amount);
        EXPECT_EQ(desk.view().lblValutaF.text, u"€"_s);
    }
}

// The electrical design fee is taken in kuna and divided back: the euro fee is the kuna
// twin's fee at the rate, up to the rounding of each phase to whole units.
TEST(EuroFeeTest, TheElectricalDesignFeeFollowsItsKunaTwin) {
    EuroDesk euro(Currency::Euro);
    EuroDesk kuna(Currency::Kuna);
    euro.computeIn(u"El. inž./Projekti elektroenergetike"_s, -1, u"200000"_s, 3);
    kuna.computeIn(u"El. inž./Projekti elektroenergetike"_s, -1, u"1506900"_s, 3);
    const double euroFee = euro.state().chosenAmount.shown();
    const double kunaFee = kuna.state().chosenAmount.shown();
    ASSERT_GT(kunaFee, 0.0);
    // Each side rounds its phases separately, so the fees cannot be equal to the cent. The
    // tolerance is five whole euro in kuna, 5 × 7.5345 = 37.67 kn.
    EXPECT_LE(std::fabs(euroFee * kEuroRate - kunaFee), 5 * kEuroRate);
    EXPECT_EQ(euro.view().lblValutaF.text, u"€"_s);
}

// Plans count accounting units; only their price and amounts are in euro.
TEST_F(EuroTest, ASpatialPlanKeepsItsUnitsAndIsPricedInEuro) {
    EuroDesk kuna(Currency::Kuna);
    kuna.computeIn(u"Prost. plan/GUP"_s, -1, u"10000"_s, 0);
    computeIn(u"Prost. plan/GUP"_s, -1, u"10000"_s, 0);
    // The range is the same in either currency because it counts units; dividing it by the rate
    // would refuse valid plans.
    EXPECT_EQ(view().lblOkvir.text, u"5.000  do  100.000"_s);
    EXPECT_EQ(view().lblValuta.text, u"o.j."_s);
    EXPECT_EQ(view().lblValutaF.text, u"€"_s);
    EXPECT_EQ(state().nsMin, kuna.state().nsMin);
    EXPECT_EQ(state().nsMax, kuna.state().nsMax);
    commands.runToolbarCommand(5);
    // Without chosen norm hours each phase would be checked against a zero amount, and the prices
    // would go untested.
    ASSERT_GT(state().chosenNs.orZero(), 0.0);
    expectPhasesPricedAt(*this, 13.27);
}

// € → kn at the fixed rate and back gives the very same window.
TEST_F(EuroTest, TheWayToKunaAndBackIsExact) {
    // 200 001 € is picked because it is not whole in kuna: 200 001 × 7.5345 = 1 506 907.53 is
    // shown as 1.506.908, and dividing the shown amount gives 200 001.06. The way back must still
    // end at 200 001.
    computeIn(kBuilding, -1, u"200001"_s, 2);
    commands.runToolbarCommand(5);
    const WindowModel before = view();

    commands.runToolbarCommand(1);
    EXPECT_EQ(view().txtPV.text, u"1.506.908"_s);
    EXPECT_EQ(view().lblKurs.text, u"1"_s);
    EXPECT_EQ(view().lblValuta.text, u"kn"_s);
    EXPECT_EQ(view().lblValutaF.text, u"kn"_s);
    // The hour price is converted and rounded to cents: 13.27 × 7.5345 = 99.983 becomes 99.98.
    EXPECT_DOUBLE_EQ(state().hourPrice, 99.98);
    EXPECT_EQ(view().lblOkvir.text, u"150.000  do  150.000.000"_s);

    commands.runToolbarCommand(2);
    // A copy that can be changed, so that the one expected difference is evened out before the
    // whole windows are compared.
    WindowModel after = view();
    after.txtPV.selectionRequests = before.txtPV.selectionRequests; // the caret was moved
    EXPECT_EQ(after, before);
    EXPECT_EQ(view().txtPV.text, u"200.001"_s);
    EXPECT_EQ(view().lblOkvir.text, u"19.908  do  19.908.421"_s);
    EXPECT_EQ(boxes.boxCount(), 0);
}

// A new service after the way to kuna starts in euro again, without the question.
TEST_F(EuroTest, TheNextServiceStartsInEuroAtTheStandardPrice) {
    computeIn(kBuilding, -1, u"200000"_s, 2);
    commands.runToolbarCommand(5);
    // The conversion concerns this calculation only; the working currency is still euro, which is
    // why the next service returns to it without asking.
    commands.runToolbarCommand(1);
    choose(u"Arhitekti/Unutarnje uređenje"_s);
    EXPECT_EQ(boxes.boxCount(), 0);
    EXPECT_EQ(view().lblcNs.text, u"13,27"_s);
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
    EXPECT_EQ(view().lblKurs.text, u"7,5345"_s);
}

TEST_F(EuroTest, TheStandardEuroPriceTakesCentsAndIsStored) {
    computeIn(kBuilding, -1, u"200000"_s, 2);
    commands.runToolbarCommand(5);
    // Boxes are answered in the order queued: three decimals are refused with a message, the
    // prompt comes again, and 45,5 is accepted and confirmed with a last message.
    boxes.expectText(u" Unos cijene norma sata u €"_s, u"45,555"_s);
    boxes.expectMessage(kBadEntry);
    boxes.expectText(u" Unos cijene norma sata u €"_s, u"45,5"_s);
    boxes.expectMessage(u" Upis u registar"_s);
    commands.prices().setStandardHourPrice();
    EXPECT_TRUE(boxes.texts().front().prompt.contains(u"Sadašnja je 13,27 €"_s));
    EXPECT_TRUE(boxes.texts().front().prompt.contains(u"dvije decimale"_s));
    // The price is stored with two decimals in the euro list, and the kuna price keeps its own
    // list, which stays empty here.
    EXPECT_EQ(settings.euroHourPrices, QStringList{u"45,50"_s});
    EXPECT_TRUE(settings.hourPrices.isEmpty());
    EXPECT_EQ(lastMessage().text, u"Cijena norma sate je 45,50 € i primjenjuje se odmah."_s);
    EXPECT_EQ(view().lblcNs.text, u"45,50"_s);
    // The new price reaches the calculation already on the screen, so its phases have to be priced
    // again at once.
    expectPhasesPricedAt(*this, 45.5);
}

TEST_F(EuroTest, TheOneOffEuroPriceTakesCents) {
    computeIn(kBuilding, -1, u"200000"_s, 2);
    commands.runToolbarCommand(5);
    boxes.expectText(u" Unos cijene norma sata - na mah"_s, u"20,25"_s);
    commands.prices().setOneOffHourPrice();
    EXPECT_TRUE(lastText().prompt.contains(u"u eurima"_s));
    EXPECT_EQ(view().lblcNs.text, u"20,25"_s);
    expectPhasesPricedAt(*this, 20.25);
    // A one-off price changes the open calculation but must not be stored as the standard one.
    EXPECT_TRUE(settings.euroHourPrices.isEmpty());
}

const QString kRateTitle = u" Unos novog tečaja"_s;

// A value V in a currency chosen at x € gives the norm hours of V × x × 7.5345 kn.
struct UnitTwinCase {
    const char* name;
    QString path;
    int supervisionIndex;
    QString rate;
    QString units;
    QString kuna;
    int category;
};

const std::vector<UnitTwinCase> kUnitTwins{
    {"building at 2", kBuilding, -1, u"2"_s, u"100000"_s, u"1506900"_s, 2},
    {"building at 0,5", kBuilding, -1, u"0,5"_s, u"400000"_s, u"1506900"_s, 2},
    {"building category V at 4", kBuilding, -1, u"4"_s, u"1000000"_s, u"30138000"_s, 5},
    {"consulting at 2", u"Nadzor i savjet/Savjetovanje/Arhitekti"_s, -1, u"2"_s, u"500000"_s,
     u"7534500"_s, 0},
    {"supervision of buildings at 4", kPanel, 0, u"4"_s, u"50000"_s, u"1506900"_s, 2},
};

TEST(EuroChosenUnitTest, AValueInTheChosenUnitGivesTheNormHoursOfItsKunaAmount) {
    for (const UnitTwinCase& twin : kUnitTwins) {
        SCOPED_TRACE(twin.name);
        EuroDesk units(Currency::Euro);
        EuroDesk kuna(Currency::Kuna);
        // The rate is chosen before the service because the unit counts from the next calculation
        // on, and the answer is queued before the prompt opens.
        units.boxes.expectText(kRateTitle, twin.rate);
        units.commands.currency().chooseCurrency();
        units.computeIn(twin.path, twin.supervisionIndex, twin.units, twin.category);
        kuna.computeIn(twin.path, twin.supervisionIndex, twin.kuna, twin.category);
        ASSERT_GT(kuna.state().nsMax, 0);
        EXPECT_EQ(units.state().nsMin, kuna.state().nsMin);
        EXPECT_EQ(units.state().nsMax, kuna.state().nsMax);
        const double rate = parseShownNumber(twin.rate).value();
        EXPECT_DOUBLE_EQ(units.state().currency.kunaFactor(), rate * kEuroRate);
        // The price of an hour is divided by the rate, so a dearer unit gives a lower figure:
        // 13.27 / 2 = 6.635 is rounded to 6.64 units.
        EXPECT_DOUBLE_EQ(units.state().hourPrice, roundHalfEven(13.27 / rate, 2));
        EXPECT_EQ(units.view().lblValuta.text, u"v.j."_s);
        EXPECT_EQ(units.view().lblValutaF.text, u"v.j."_s);
        EXPECT_EQ(units.view().lblKurs.text,
                  formatNumber(rate * kEuroRate, NumberPattern::General));
        units.commands.runToolbarCommand(5);
        expectPhasesPricedAt(units, units.state().hourPrice);
        EXPECT_EQ(units.boxes.boxCount(), 1) << "the rate prompt alone";
    }
}

// The prompt asks for euro per unit; the chosen unit lasts for one calculation only, and the
// bounds are the kuna constants at the rate times 7.5345 (150 000 kn / 15.069 = 9 954,2).
TEST_F(EuroTest, AChosenUnitCountsForTheNextCalculationOnly) {
    computeIn(kBuilding, -1, u"200000"_s, 2);
    boxes.expectText(kRateTitle, u"2"_s);
    commands.currency().chooseCurrency();
    const TextRequest& box = lastText();
    EXPECT_TRUE(box.prompt.contains(u"1 v.j. = x €"_s));
    EXPECT_EQ(box.captions, (QStringList{u"U redu"_s, u"Odustajem"_s}));
    EXPECT_FALSE(view().fraPV.shown) << "the calculation starts again";
    EXPECT_EQ(view().lblValutaF.text, u"v.j."_s);
    EXPECT_EQ(view().lblcNs.text, u"6,64"_s);

    // This choice starts the one calculation that the unit is meant for.
    choose(kBuilding);
    EXPECT_EQ(view().lblOkvir.text, u"9.954  do  9.954.211"_s);
    EXPECT_EQ(state().pvHigh, 9954211);
    // One unit below the converted lower bound of 9 954. After the refusal the same service goes
    // on in the unit, so the next value needs no new choice.
    type(u"9953"_s);
    boxes.expectMessage(u" Unos izvan granice"_s);
    session.options().categoryClicked(Category::II);
    type(u"100000"_s);
    session.options().categoryClicked(Category::II);
    ASSERT_TRUE(state().totalMin.value.has_value());
    // Taken after the computation, so that both conversion buttons can be shown to leave the
    // window as it is.
    const WindowModel computed = view();
    commands.runToolbarCommand(1);
    commands.runToolbarCommand(2);
    EXPECT_EQ(view(), computed) << "a chosen unit has no euro amounts to convert";

    // Choosing the very same service again is enough to end the unit and bring back the standard
    // euro price and range.
    choose(kBuilding);
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
    EXPECT_EQ(view().lblKurs.text, u"7,5345"_s);
    EXPECT_EQ(view().lblcNs.text, u"13,27"_s);
    EXPECT_EQ(view().lblOkvir.text, u"19.908  do  19.908.421"_s);
}

// A refused rate is asked for again; leaving the prompt keeps the calculation in euro.
TEST_F(EuroTest, ARefusedOrCancelledUnitRateLeavesTheEuro) {
    // Text that is no number and a negative rate each lead to a message and another prompt, all
    // within one call of chooseCurrency. With the prompt that is then left, this makes three
    // texts.
    for (const char* answer : {"sedam", "-2"}) {
        boxes.expectText(kRateTitle, QString::fromUtf8(answer));
        boxes.expectMessage(kBadEntry);
    }
    boxes.expectText(kRateTitle, std::nullopt);
    commands.currency().chooseCurrency();
    EXPECT_EQ(boxes.texts().size(), 3U);
    // An empty answer or 0 ends the prompt without a message, so each needs its own call and no
    // further box is queued.
    for (const char* answer : {"", "0"}) {
        boxes.expectText(kRateTitle, QString::fromUtf8(answer));
        commands.currency().chooseCurrency();
    }
    choose(kBuilding);
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
    EXPECT_EQ(view().lblKurs.text, u"7,5345"_s);
    EXPECT_EQ(view().lblcNs.text, u"13,27"_s);
}

// A spatial plan counts accounting units and stays in euro; the chosen unit is spent on it.
TEST_F(EuroTest, ASpatialPlanAfterAChosenUnitIsPricedInEuro) {
    boxes.expectText(kRateTitle, u"2"_s);
    commands.currency().chooseCurrency();
    choose(u"Prost. plan/GUP"_s);
    EXPECT_EQ(view().lblValutaF.text, u"€"_s);
    EXPECT_EQ(view().lblcNs.text, u"13,27"_s);
    // The unit is used up by the plan even though the plan was not priced in it; the building
    // chosen next must not pick it up.
    choose(kBuilding);
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
}

// Switching while nothing is chosen shows the price strip in the new currency at once.
TEST(EuroSwitchTest, TheSettingAppliesFromTheNextService) {
    Desk desk;
    desk.session.workingCurrency().use(Currency::Euro, kEuroPrice);
    EXPECT_EQ(desk.view().lblcNs.text, u"13,27"_s);
    EXPECT_EQ(desk.view().lblValutaF.text, u"€"_s);
    desk.choose(kBuilding);
    desk.type(u"200000"_s);
    // Switched in the middle of a calculation, the setting must wait. Relabelling 200 000 € as
    // kuna would change the value without converting it.
    desk.session.workingCurrency().use(Currency::Kuna, kEuroPrice);
    EXPECT_EQ(desk.view().lblValuta.text, u"€"_s) << "the chosen service stays in euro";
    // Choosing the service again applies the setting: the rate becomes 1 and the range is back at
    // its kuna bounds.
    desk.choose(kBuilding);
    EXPECT_EQ(desk.view().lblValuta.text, u"kn"_s);
    EXPECT_EQ(desk.view().lblKurs.text, u"1"_s);
    EXPECT_EQ(desk.view().lblOkvir.text, u"150.000  do  150.000.000"_s);
}

} // namespace
} // namespace vesk::testing_support
