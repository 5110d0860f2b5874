#include "RoadFixture.h"

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Road;

// A building design of 1 500 000 kn in category II, priced at 100 kn.
void priceDesign(testing_support::Hands& hands) {
    hands.choose(u"Arhitekti/Projekti zgrada"_s);
    hands.type(u"1500000"_s);
    hands.session.options().categoryClicked(Category::II);
    ASSERT_NE(hands.state().totalMax.shown(), 0.0);
}

// The amounts after a new price are those of the same design priced at it from the start.
TEST(PriceAnswers, AnAcceptedPriceRepricesTheAmountsOnDisplay) {
    const auto amounts = [](const WindowModel& w) {
        return QStringList{w.lblSumamin.text, w.lblSumamax.text, w.lblOdabir.text};
    };
    struct Case {
        const char* name;
        void (*take)(CalcSession&);
        std::int16_t standardAfter;
        QString shownPrice;
    };
    const Case cases[] = {
        {"one-off", [](CalcSession& s) { s.prices().takeOneOffHourPrice(120.0, u"120"_s); }, 100, u"120"_s},
        {"standard", [](CalcSession& s) { s.prices().takeStandardHourPrice(150.4, u"150,4"_s); }, 150,
         u"150,4"_s},
    };
    testing_support::Hands atStandardPrice;
    priceDesign(atStandardPrice);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::Hands after;
        priceDesign(after);
        c.take(after.session);
        testing_support::Hands before;
        c.take(before.session);
        priceDesign(before);
        EXPECT_EQ(after.window().lblcNs.text, c.shownPrice);
        EXPECT_EQ(after.state().standardHourPrice, c.standardAfter);
        EXPECT_EQ(amounts(after.window()), amounts(before.window()));
        EXPECT_NE(amounts(after.window()), amounts(atStandardPrice.window()));
    }
}

TEST_F(Road, AStandardPriceInAnotherCurrencyTakesItsRate) {
    chooseRate(u"2"_s);
    session.prices().takeStandardHourPrice(150.0, u"150"_s);
    EXPECT_EQ(state().standardHourPrice, 150);
    EXPECT_EQ(window().lblcNs.text, u"75"_s);
}

TEST_F(Road, AStandardEuroPriceWaitsWhileTheCalculationIsInKuna) {
    priceDesign(*this);
    const QString amount = window().lblSumamax.text;
    session.prices().takeStandardEuroHourPrice(TypedPrice{45.5, u"45,50"_s});
    EXPECT_EQ(state().euroHourPrice.text, u"45,50"_s);
    EXPECT_EQ(window().lblcNs.text, u"100"_s);
    EXPECT_EQ(window().lblSumamax.text, amount);
}

TEST_F(Road, ATaxRateChangesNoAmount) {
    priceDesign(*this);
    const WindowModel before = window();
    session.prices().takeVatRate(13.0);
    EXPECT_EQ(state().vatRate, 13.0);
    EXPECT_EQ(window().lblSumamax.text, before.lblSumamax.text);
    EXPECT_TRUE(boxes.messages().empty());
}

} // namespace
} // namespace vesk
