#include "engine/CalcCurrency.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// What lblValuta, lblnNs and lblKurs would show, and the factor the figures count at.
struct Shown {
    QString entry;
    QString price;
    QString rate;
    double kunaFactor;

    bool operator==(const Shown&) const = default;
};

Shown shown(const CalcCurrency& c) {
    return {c.entryLabel(), c.priceLabel(), c.rateText(), c.kunaFactor()};
}

void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.entry.toStdString() << " / " << s.price.toStdString() << " at " << s.rate.toStdString()
        << " (" << s.kunaFactor << ")";
}

TEST(CalcCurrency, TheWorkingEuroStartsAtTheFixedRateOrInTheChosenUnit) {
    CalcCurrency euro;
    euro.enterWorkingEuro(false);
    EXPECT_EQ(shown(euro), (Shown{u"€"_s, u"€"_s, u"7,5345"_s, 7.5345}));
    EXPECT_TRUE(euro.atFixedEuroRate());

    CalcCurrency unit;
    unit.chooseUnitInEuro(2.0);
    unit.enterWorkingEuro(false);
    EXPECT_EQ(shown(unit), (Shown{u"v.j."_s, u"v.j."_s, u"15,069"_s, 15.069}));
    // A plan counts its value in accounting units and its price in euro, whatever the unit.
    unit.enterWorkingEuro(true);
    EXPECT_EQ(shown(unit), (Shown{u"o.j."_s, u"€"_s, u"7,5345"_s, 7.5345}));

    EXPECT_TRUE(unit.leaveFixedEuroRate(false));
    EXPECT_EQ(shown(unit), (Shown{u"kn"_s, u"kn"_s, u"1"_s, 1.0}));
    EXPECT_FALSE(unit.atFixedEuroRate());
    EXPECT_FALSE(unit.leaveFixedEuroRate(false));
}

TEST(CalcCurrency, AConversionToKunaSetsTheEuroPriceAsideForTheWayBack) {
    CalcCurrency c;
    c.enterWorkingEuro(false);
    c.convertTo(Currency::Kuna, 1.0, u"1"_s);
    c.setEuroPriceAside(TypedPrice{13.27, u"13,27"_s});
    EXPECT_EQ(shown(c), (Shown{u"kn"_s, u"kn"_s, u"1"_s, 1.0}));
    EXPECT_TRUE(c.converted());

    c.convertTo(Currency::Euro, 7.5345, u"7,5345"_s);
    EXPECT_EQ(c.takeEuroPriceSetAside(), (TypedPrice{13.27, u"13,27"_s}));
    EXPECT_EQ(c.takeEuroPriceSetAside(), std::nullopt);
    // Entering the working euro again forgets a price set aside.
    c.setEuroPriceAside(TypedPrice{13.27, u"13,27"_s});
    c.enterWorkingEuro(false);
    EXPECT_EQ(c.euroPriceSetAside(), std::nullopt);
}

TEST(CalcCurrency, TheAnswerAfterAConversionKeepsTheShownRateAndShowsTheFactor) {
    for (const bool inKuna : {true, false}) {
        SCOPED_TRACE(inKuna ? "in kuna" : "in the start currency");
        CalcCurrency c;
        c.startInKuna();
        c.convertTo(Currency::Euro, 7.5, u"7,50"_s);
        c.showRate(7.53);
        if (inKuna) {
            c.continueInKuna();
        } else {
            c.continueInStart();
        }
        EXPECT_EQ(c.savedRate(), 7.53);
        EXPECT_EQ(shown(c), inKuna ? (Shown{u"kn"_s, u"kn"_s, u"1"_s, 1.0})
                                   : (Shown{u"€"_s, u"€"_s, u"7,5"_s, 7.5}));
    }
}

TEST(CalcCurrency, ATypedRateIsShownAsTypedAndTheValueCountsAtIt) {
    CalcCurrency c;
    c.convertTo(Currency::Euro, 7.5, u"7,50"_s);
    c.chooseRate(Currency::ChosenUnit, 2.25, u"2,250"_s);
    EXPECT_EQ(shown(c), (Shown{u"v.j."_s, u"v.j."_s, u"2,250"_s, 2.25}));
    EXPECT_TRUE(c.chosenByRate());
    EXPECT_TRUE(c.converted()); // the next service still asks whether to go on in kuna
    c.countAtRate(1.0);
    c.countAtShownRate();
    EXPECT_EQ(c.kunaFactor(), 2.25);
}

} // namespace
} // namespace vesk
