#include "RoadFixture.h"

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Hands;
using testing_support::Road;

const QString kPanel = u"Nadzor i savjet/Nadzor"_s;

// The position is what counts: the same index is passed to chooseSupervisionKind(), so 4 is the
// water supply in buildings, 7 the bridges, 8 the tunnels and 14 the electrical works. Moving a
// caption would give it another kind's rules.
TEST_F(Road, ThePanelListsTheFifteenKindsInOrder) {
    const QString captions[kSupervisionKinds] = {
        u"zgrada"_s,
        u"unutarnjeg uređenja"_s,
        u"krajobraznog uređenja"_s,
        u"inženjerskih građevina"_s,
        u"vodovoda i kan. u zgradama"_s,
        u"željezničkih prom. građevina"_s,
        u"cestovnih prom. građevina"_s,
        u"mostova i propusta"_s,
        u"podzemnih građevina"_s,
        u"pomorskih i riječnih građev."_s,
        u"hidrotehničkih sustava"_s,
        u"vanjskog vodovoda i kan."_s,
        u"strojarskih sustava u zgradi"_s,
        u"strojarskih inž. postrojenja"_s,
        u"elektro. inž. radova"_s,
    };
    for (int i = 0; i < kSupervisionKinds; ++i) {
        EXPECT_EQ(window().optNdz[static_cast<size_t>(i)].text, captions[i]) << i;
    }
}

TEST_F(Road, OpeningThePanelKeepsTheServiceUntilAKindIsChosen) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    type(u"1000000"_s);
    session.options().categoryClicked(Category::II);
    choose(kPanel);
    EXPECT_TRUE(window().picNdzr.shown);
    EXPECT_FALSE(window().fraPV.shown);
    EXPECT_FALSE(window().fraKat.shown);
    EXPECT_FALSE(window().fraFaze.shown);
    EXPECT_FALSE(window().picCijena.shown);
    EXPECT_EQ(window().lblSlijed.text, u"ODABERITE VRSTU NADZORA"_s);
    EXPECT_EQ(window().lblOkvir.text, QString());
    EXPECT_EQ(window().lblProjekt.text, u"ARHITEKTONSKI PROJEKT ZGRADE"_s);
    EXPECT_EQ(state().serviceCode, u"Avisoko"_s);
    EXPECT_TRUE(state().supervision);
    for (const Element& option : window().optNdz) {
        EXPECT_FALSE(option.checked);
    }
    session.supervision().chooseSupervisionKind(4);
    EXPECT_TRUE(window().optNdz[4].checked);
    EXPECT_EQ(state().serviceCode, QString());
    EXPECT_EQ(state().supervisionKind, u"Gvoda"_s);
    EXPECT_EQ(window().lblSlijed.text, u"Unesite PV pa stupanj složenosti"_s);
    EXPECT_EQ(window().txtPV.text, QString());
    EXPECT_EQ(window().focus, FocusTarget::InputBox);
}

TEST_F(Road, SupervisionAfterASpatialPlanReturnsThePriceBoxToKuna) {
    choose(u"Prost. plan/GUP"_s);
    choose(kPanel);
    EXPECT_EQ(window().lblValuta.text, u"kn"_s);
    EXPECT_EQ(window().lblnNs.text, u"Ns, kn"_s);
    EXPECT_EQ(window().lblKurs.text, u"1"_s);
    EXPECT_EQ(window().lblcNs.text, u"100,00"_s);
    EXPECT_EQ(state().currency.rate(), 1.0);
    EXPECT_EQ(state().currency.start(), Currency::Kuna);
    EXPECT_EQ(state().hourPrice, 100.0);
    EXPECT_FALSE(state().unitBased);
}

TEST_F(Road, WaterSupplySupervisionOffersCategoriesOneToThreeAlsoAfterTyping) {
    choose(kPanel);
    session.supervision().chooseSupervisionKind(4);
    type(u"1000000"_s);
    const bool enabled[] = {true, true, true, false, false};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(window().optK[static_cast<size_t>(k)].enabled, enabled[k]) << k + 1;
    }
}

TEST_F(Road, AKindSetsAllThreeLimitsAnew) {
    choose(kPanel);
    session.supervision().chooseSupervisionKind(8); // tunnels
    EXPECT_EQ(state().categoryLimit,
              (std::array<std::int32_t, 3>{22'000'000, 37'000'000, 150'000'000}));
    session.supervision().chooseSupervisionKind(7); // bridges: no limits
    EXPECT_EQ(state().categoryLimit, (std::array<std::int32_t, 3>{0, 0, 0}));
    type(u"200000000"_s);
    session.options().categoryClicked(Category::I);
    EXPECT_TRUE(window().picCijena.shown);
    EXPECT_EQ(window().lblProjekt.text, u"NADZOR MOSTOVA I PROPUSTA"_s);
}

TEST_F(Road, TunnelSupervisionInEuroHasItsLimitsInEuro) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    convertToEuro();
    choose(kPanel);
    boxes.expectMessage(u" Promjena valute"_s, 1); // "Ne": go on in euro
    session.supervision().chooseSupervisionKind(8);
    EXPECT_EQ(state().currency.kunaFactor(), 7.5);
    EXPECT_EQ(state().pvLow, 49333);
    EXPECT_EQ(state().pvHigh, 49333333);
    EXPECT_EQ(state().categoryLimit, (std::array<std::int32_t, 3>{2933333, 4933333, 20000000}));
    EXPECT_EQ(window().lblValutaF.text, u"kn"_s); // the currency the calculation started in
    // The range is shown in kuna, at the rate the question found in lblKurs.
    EXPECT_EQ(window().lblOkvir.text, u"369.998  do  369.999.998"_s);
    // 3 000 000 € (22 500 000 kn) rule out category I, as 22 500 000 kn would.
    type(u"3000000"_s);
    boxes.expectMessage(u" Unos izvan granica"_s);
    session.options().categoryClicked(Category::I);
    EXPECT_FALSE(window().optK[0].enabled);
}

TEST_F(Road, ElectricalWorksSupervisionComputesOnceWithEnter) {
    choose(kPanel);
    session.supervision().chooseSupervisionKind(14);
    EXPECT_FALSE(window().fraKat.shown);
    EXPECT_TRUE(window().fraPV.shown);
    EXPECT_TRUE(window().lblOkvir.shown);
    EXPECT_EQ(window().lblOkvir.text, u"40.700  do  370.000.000"_s);
    EXPECT_EQ(window().lblSlijed.text, u"Unesite PV i kliknite 'C'"_s);
    EXPECT_EQ(state().serviceCode, u"NEinst"_s);
    EXPECT_EQ(state().helpTopic, u"1051"_s);
    EXPECT_TRUE(state().enterComputes);
    EXPECT_EQ(window().categoryColumns, 6);
}

TEST_F(Road, EnterComputesOnlyOnce) {
    choose(kPanel);
    session.supervision().chooseSupervisionKind(14);
    type(u"500000"_s);
    EXPECT_TRUE(session.computation().enterPressed());
    EXPECT_EQ(window().lblOdabir.text, u"13.200,00"_s);
    EXPECT_EQ(window().lblSlijed.text, u"G O T O V O"_s);
    type(u"0"_s);
    EXPECT_FALSE(session.computation().enterPressed());
    EXPECT_FALSE(window().picCijena.shown);
}

// One window serves as the reference for three fresh ones. With the title made equal, the whole
// models are compared, so a difference in another element shows up without being listed here.
TEST(Consulting, TheThreeKonzAEntriesDifferOnlyInTheirTitle) {
    const std::pair<QString, QString> entries[] = {
        {u"Arhitekti"_s, u"TEHNIČKO SAVJETOVANJE INVESTITORA - arhitekti"_s},
        {u"Građevinski inženjeri"_s, u"TEHNIČKO SAVJETOVANJE INVESTITORA - građ. inženjeri"_s},
        {u"Strojarski inženjeri"_s, u"TEHNIČKO SAVJETOVANJE INVESTITORA - str. inženjeri"_s},
    };
    Hands reference;
    reference.choose(u"Nadzor i savjet/Savjetovanje/Arhitekti"_s);
    for (const auto& [entry, title] : entries) {
        Hands hands;
        hands.choose(u"Nadzor i savjet/Savjetovanje/"_s + entry);
        EXPECT_EQ(hands.window().lblProjekt.text, title);
        const CalcState& state = hands.state();
        EXPECT_EQ(state.serviceCode, u"KonzA"_s);
        EXPECT_EQ(state.pvLow, reference.state().pvLow);
        EXPECT_EQ(state.pvHigh, reference.state().pvHigh);
        EXPECT_EQ(state.helpTopic, u"1025"_s);
        // A copy, because its title is overwritten before the comparison.
        WindowModel window = hands.window();
        window.lblProjekt = reference.window().lblProjekt;
        EXPECT_TRUE(window == reference.window()) << entry.toStdString();
        EXPECT_TRUE(state.enterComputes);
    }
}

// The spatial plan comes first to leave units and its own frames behind; consulting has to undo
// both.
TEST_F(Road, ConsultingHidesThePanelsAndTakesAMoneyValue) {
    choose(u"Prost. plan/PPUVG/G/O"_s);
    choose(u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s);
    EXPECT_EQ(window().lblValuta.text, u"kn"_s);
    EXPECT_EQ(window().lblPv.text, u"Proračunska vrijednost"_s);
    EXPECT_EQ(window().lblOkvir.text, u"40.700  do  370.000.000"_s);
    EXPECT_EQ(window().lblSlijed.text, u"Unesite PV i kliknite 'C'"_s);
    EXPECT_FALSE(window().fraFaze.shown);
    EXPECT_FALSE(window().fraKat.shown);
    EXPECT_FALSE(window().fraMjerilo.shown);
    EXPECT_FALSE(window().picNdzr.shown);
    EXPECT_FALSE(window().lblOdnos.shown);
    EXPECT_FALSE(state().unitBased);
    EXPECT_EQ(state().helpTopic, u"1051"_s);
}

} // namespace
} // namespace vesk
