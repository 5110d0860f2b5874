#include "RoadFixture.h"

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Hands;
using testing_support::Road;

const QString kQuestion = u" Promjena valute"_s;

// A building design computed in kuna and converted to euro, then chosen again.
void chooseAgainAfterConversion(Hands& hands, int answer) {
    hands.choose(u"Arhitekti/Projekti zgrada"_s);
    hands.type(u"1500000"_s);
    hands.session.options().categoryClicked(Category::II);
    hands.convertToEuro();
    hands.boxes.expectMessage(kQuestion, answer);
    hands.choose(u"Arhitekti/Projekti zgrada"_s);
}

TEST(Currency, AfterAConversionTheNextDesignServiceAsksWhetherToGoOnInKuna) {
    struct Case {
        int answer;
        QString unit;
        QString range;
        QString price;
        QString rate;
        double kunaFactor;
    };
    const Case cases[] = {
        {0, u"kn"_s, u"150.000  do  150.000.000"_s, u"100"_s, u"1"_s, 1.0},
        {1, u"€"_s, u"20.000  do  20.000.000"_s, u"13,33"_s, u"7,5"_s, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == 0 ? "Da" : "Ne");
        Hands hands;
        chooseAgainAfterConversion(hands, c.answer);
        ASSERT_EQ(hands.boxes.messages().size(), 1u);
        const BoxRequest& box = hands.boxes.messages().front();
        EXPECT_EQ(box.text, u"Izvršili ste pretvorbu valute!\r\nŽelite li nastaviti u kunama?"_s);
        EXPECT_EQ(box.icon, MessageIcon::Question);
        EXPECT_EQ(box.buttons, BoxButtons::YesNo);
        EXPECT_EQ(box.captions, (QStringList{u"Da"_s, u"Ne"_s}));
        EXPECT_EQ((BoxPoint{box.x, box.y}), (BoxPoint{1200 + 1680, 2100 + 360}));

        const WindowModel& w = hands.window();
        EXPECT_EQ(w.lblValuta.text, c.unit);
        EXPECT_EQ(w.lblOkvir.text, c.range);
        EXPECT_EQ(w.lblcNs.text, c.price);
        EXPECT_EQ(w.lblKurs.text, c.rate);
        EXPECT_EQ(w.lblnNs.text, u"Ns, "_s + c.unit) << "the heading names the price's currency";
        EXPECT_EQ(w.focus, FocusTarget::InputBox);
        EXPECT_EQ(hands.state().currency.kunaFactor(), c.kunaFactor);
        EXPECT_EQ(hands.state().currency.rate(), c.kunaFactor);
        EXPECT_EQ(hands.state().currency.savedRate(), 7.5);
        EXPECT_FALSE(hands.state().currency.converted());

        // The next calculation counts in the currency chosen: 200 000 € are 1 500 000 kn.
        hands.type(c.answer == 0 ? u"1500000"_s : u"200000"_s);
        hands.session.options().categoryClicked(Category::II);
        EXPECT_EQ(hands.state().nsMin, 369);
        EXPECT_EQ(hands.state().nsMax, 429);
    }
}

TEST_F(Road, ASpatialPlanAfterAConversionAsksNothingAndReturnsToKuna) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    convertToEuro();
    choose(u"Prost. plan/DPU"_s);
    EXPECT_EQ(boxes.boxCount(), 0);
    EXPECT_EQ(window().lblValuta.text, u"o.j."_s);
    EXPECT_EQ(window().lblValutaF.text, u"kn"_s);
    EXPECT_EQ(window().lblKurs.text, u"1"_s);
    EXPECT_EQ(window().lblcNs.text, u"100"_s);
    EXPECT_EQ(window().lblOkvir.text, u"500  do  35.000"_s);
    EXPECT_EQ(state().currency.kunaFactor(), 1.0);
    EXPECT_EQ(state().currency.rate(), 1.0);
    EXPECT_EQ(state().currency.start(), Currency::None);
    EXPECT_FALSE(state().currency.converted());
    EXPECT_TRUE(state().enterComputes);
}

// The plan leaves the unit "o.j." and Enter computing; the design service has to replace both,
// because it is computed by a click on a category.
TEST_F(Road, ADesignServiceAfterASpatialPlanTakesItsBudgetValueInKuna) {
    choose(u"Prost. plan/PPŽ"_s);
    choose(u"Arhitekti/Projekti krajobraza"_s);
    EXPECT_EQ(window().lblValuta.text, u"kn"_s);
    EXPECT_EQ(window().lblPv.text, u"Proračunska vrijednost"_s);
    EXPECT_FALSE(state().enterComputes);
}

// The typed value counts in the currency whose rate lblKurs shows, whatever computes it.
struct RateCase {
    const char* name;
    QString entry;
    QString rate;
    QString typed;
    int category; // -1: the compute command
    // The typed value times the rate, for example 100 000 x 7,545 = 754 500.
    QString kunaValue;
};

TEST(Currency, TheTypedValueCountsInTheCurrencyOfTheRateShown) {
    const RateCase cases[] = {
        {"consulting at 7,5", u"Nadzor i savjet/Savjetovanje/Arhitekti"_s, u"7,5"_s, u"100000"_s,
         -1, u"750000"_s},
        {"building design at 7,545", u"Arhitekti/Projekti zgrada"_s, u"7,545"_s, u"100000"_s, 1,
         u"754500"_s},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hands inRate;
        inRate.chooseRate(c.rate);
        inRate.choose(c.entry);
        inRate.type(c.typed);
        Hands inKuna;
        inKuna.choose(c.entry);
        inKuna.type(c.kunaValue);
        for (Hands* hands : {&inRate, &inKuna}) {
            if (c.category < 0) {
                hands->session.computation().computeCommand();
            } else {
                hands->session.options().categoryClicked(*Category::atIndex(c.category));
            }
            EXPECT_TRUE(hands->window().picCijena.shown);
        }
        EXPECT_EQ(inRate.state().currency.kunaFactor(), parseShownNumber(c.rate).value());
        EXPECT_GT(inKuna.state().nsMin, 0);
        EXPECT_EQ(inRate.state().nsMin, inKuna.state().nsMin);
        EXPECT_EQ(inRate.state().nsMax, inKuna.state().nsMax);
    }
}

TEST(Currency, TheBoundsAreCheckedInTheCurrencyOfTheRateShown) {
    struct Case {
        QString typed;
        int category;
        QString refusal; // empty: computed
    };
    const Case cases[] = {
        {u"100000"_s, 1, QString()},                 // 754 500 kn
        {u"19000"_s, 1, u" Unos izvan granice"_s},   // 143 355 kn, below 150 000
        {u"3000000"_s, 0, u" Unos izvan granica"_s}, // 22 635 000 kn, category I ruled out
        {u"3000000"_s, 1, QString()},                // category II is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Hands hands;
        hands.chooseRate(u"7,545"_s);
        hands.choose(u"Arhitekti/Projekti zgrada"_s);
        hands.type(c.typed);
        if (!c.refusal.isEmpty()) {
            hands.boxes.expectMessage(c.refusal);
        }
        hands.session.options().categoryClicked(*Category::atIndex(c.category));
        EXPECT_EQ(hands.window().picCijena.shown, c.refusal.isEmpty());
        EXPECT_EQ(hands.state().pvLow, 19881);
        EXPECT_EQ(hands.state().categoryLimit, (std::array<std::int32_t, 3>{2915838, 4903910, 0}));
        EXPECT_EQ(hands.window().lblOkvir.text, u"19.881  do  19.880.716"_s);
    }
}

} // namespace
} // namespace vesk
