#include "CommandsFixture.h"
#include "documents/CalculationReport.h"
#include "engine/Rounding.h"
#include "model/StandardMessages.h"

#include <utility>

namespace vesk::testing_support {
namespace {

const QString kBuilding = u"Arhitekti/Projekti zgrada"_s;
const QString kConsulting = u"Nadzor i savjet/Savjetovanje/Arhitekti"_s;
const QString kGeneralPlan = u"Prost. plan/GUP"_s;
const QString kRateTitle = u" Unos novog tečaja"_s;
const QString kPriceTitle = u" Unos cijene norma sata"_s;
const QString kOneOffTitle = u" Unos cijene norma sata - na mah"_s;
const QString kVatTitle = u" Unos stope poreza"_s;
const QStringList kAskCaptions{u"U redu"_s, u"Odustajem"_s};

// Every phase amount is its norm hours times the price, as shown.
void expectPhasesPricedAt(Desk& desk, double price) {
    // The expected text is built from the phase's own norm hours, which catches a price that
    // changed while the amounts on display did not. With a phaseCount of 0 nothing is compared.
    for (int i = 0; i < desk.state().phaseCount; ++i) {
        const PhaseRow& phase = desk.state().phases[static_cast<size_t>(i)];
        EXPECT_EQ(phase.amountChosen.text(),
                  formatNumber(phase.ns.orZero() * price, NumberPattern::Cents))
            << "phase " << i;
    }
}

TEST_F(CommandsTest, EuroRoundTripOfABuildingDesign) {
    compute(kBuilding, u"1500000"_s, 2);
    commands.runToolbarCommand(5);
    const QString kunaPhase = view().phaseRows[4].lblNs.text;

    commands.runToolbarCommand(2);
    EXPECT_EQ(view().txtPV.text, u"200.000"_s);
    EXPECT_EQ(view().lblKurs.text, u"7,50"_s);
    EXPECT_DOUBLE_EQ(state().currency.kunaFactor(), 7.5);
    EXPECT_DOUBLE_EQ(state().hourPrice, 13.33);
    EXPECT_EQ(view().lblcNs.text, u"13,33"_s);
    EXPECT_EQ(view().lblOkvir.text, u"20.000  do  20.000.000"_s);
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
    EXPECT_EQ(view().lblValutaF.text, u"€"_s);
    EXPECT_EQ(view().lblnNs.text, u"Ns, €"_s);
    EXPECT_EQ(view().phaseRows[4].lblNs.text, kunaPhase) << "norm hours stay";
    expectPhasesPricedAt(*this, 13.33);
    EXPECT_TRUE(state().currency.converted());

    commands.runToolbarCommand(2);
    EXPECT_EQ(view().txtPV.text, u"200.000"_s) << "a second conversion does nothing";

    commands.runToolbarCommand(1);
    EXPECT_EQ(view().txtPV.text, u"1.500.000"_s);
    EXPECT_EQ(view().lblKurs.text, u"1"_s);
    EXPECT_DOUBLE_EQ(state().hourPrice, 100.0);
    EXPECT_EQ(view().lblcNs.text, u"100"_s);
    EXPECT_EQ(view().lblnNs.text, u"Ns, kn"_s);
    EXPECT_EQ(view().lblOkvir.text, u"150.000  do  150.000.000"_s);
    EXPECT_EQ(view().lblValuta.text, u"kn"_s);
    // In kuna the curves take the value as it is; the rate waits for the next conversion.
    EXPECT_DOUBLE_EQ(state().currency.kunaFactor(), 1.0);
    EXPECT_EQ(session.conversion().lastEuroRate(), 7.5);
    expectPhasesPricedAt(*this, 100.0);

    commands.runToolbarCommand(2);
    EXPECT_EQ(view().lblKurs.text, u"7,5"_s);
    EXPECT_DOUBLE_EQ(state().currency.kunaFactor(), 7.5);
    EXPECT_EQ(view().txtPV.text, u"200.000"_s);
    EXPECT_EQ(boxes.boxCount(), 0);
}

// The deviations dialog computes with the factor in force, without a category click.
TEST_F(CommandsTest, AComputationBackInKunaUsesTheFactorOne) {
    compute(kBuilding, u"1500000"_s, 2);
    commands.runToolbarCommand(5);
    ASSERT_EQ(state().nsMin, 369.0);
    commands.runToolbarCommand(2);
    commands.runToolbarCommand(1);
    deviations.script = [](DeviationsDialog& dialog) {
        dialog.editRate(u"0"_s);
        dialog.confirm();
    };
    commands.deviations().runDeviations();
    EXPECT_EQ(state().nsMin, 369.0);
    EXPECT_EQ(state().nsMax, 429);
    EXPECT_EQ(state().selectedVariant, PriceVariant::Middle);
}

TEST_F(CommandsTest, ConversionsNeedAChosenAmount) {
    // Computing alone yields norm hours but no chosen amount, so there is nothing to convert yet
    // and button 2 refuses.
    compute(kBuilding, u"1500000"_s, 2);
    boxes.expectMessage(u" Nema izračuna"_s);
    commands.runToolbarCommand(2);
    EXPECT_EQ(lastMessagePoint(), below(2));
    EXPECT_EQ(lastMessage().text,
              u"Pretvarati se mogu samo iznosi koje\r\nprvo odredite pa iza toga odaberete!"_s);
    EXPECT_EQ(view().lblValuta.text, u"kn"_s);

    commands.runToolbarCommand(5);
    commands.runToolbarCommand(2);
    // Clearing drops the choice made by button 5 but leaves the display in euro. The way back to
    // kuna is therefore refused too, and the currency label stays as it was.
    commands.runToolbarCommand(11);
    boxes.expectMessage(u" Nema izračuna"_s);
    commands.runToolbarCommand(1);
    EXPECT_EQ(lastMessagePoint(), below(1));
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
}

TEST_F(CommandsTest, ASpatialPlanKeepsItsUnitsInEuro) {
    // The 20 000 are units, shown as o.j., so the value and its range stay while the price and the
    // currency of the fee change.
    compute(kGeneralPlan, u"20000"_s);
    commands.runToolbarCommand(4);
    const QString range = view().lblOkvir.text;
    commands.runToolbarCommand(2);
    EXPECT_EQ(view().txtPV.text, u"20.000"_s);
    EXPECT_EQ(view().lblValuta.text, u"o.j."_s);
    EXPECT_EQ(view().lblOkvir.text, range);
    EXPECT_EQ(view().lblValutaF.text, u"€"_s);
    EXPECT_EQ(view().lblcNs.text, u"13,33"_s);
    const WindowModel converted = view();
    commands.runToolbarCommand(2);
    EXPECT_EQ(view(), converted);

    commands.runToolbarCommand(1);
    EXPECT_EQ(view().txtPV.text, u"20.000"_s);
    EXPECT_EQ(view().lblValuta.text, u"o.j."_s);
    EXPECT_EQ(view().lblcNs.text, u"100"_s);
}

TEST_F(CommandsTest, AChosenRateCountsTheNextValueInThatCurrency) {
    compute(kBuilding, u"1500000"_s, 2);
    boxes.expectText(kRateTitle, u"7,545"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::ChooseCurrency));
    const TextRequest& box = lastText();
    EXPECT_EQ(box.prompt,
              u"Odustajanje ne mijenja polazni tečaj, 1 € = 7,5 Kn.\rUnesite tečaj valute koju "
              u"želite!\rTečaj se unosi za 1 € (valutnu jedinicu), a ne za 100. Novim "
              u"pokretanjem vraća se vaš standardni tečaj.\rOgledni primjer unosa tečaja: 1 v.j. "
              u"= x [kn]. Za €, to je:"_s);
    EXPECT_EQ(box.proposed, u"7,545"_s);
    EXPECT_EQ(box.captions, kAskCaptions);
    EXPECT_EQ((BoxPoint{box.x, box.y}), thirdAcross(geometry));
    EXPECT_EQ(view().lblKurs.text, u"7,545"_s);
    EXPECT_FALSE(view().fraPV.shown) << "the calculation starts again";
    EXPECT_EQ(view().lblSlijed.text, u"ODABERITE VRSTU USLUGE"_s);

    compute(kBuilding, u"200000"_s, 2);
    EXPECT_EQ(state().nsMin, 371.0); // the curves at 1 509 000 kn
    EXPECT_EQ(state().nsMax, 431);

    // Converting to euro keeps the value that is in euro already.
    commands.runToolbarCommand(5);
    commands.runToolbarCommand(2);
    EXPECT_EQ(view().txtPV.text, u"200.000"_s);
    EXPECT_EQ(view().lblKurs.text, u"7,545"_s);
    EXPECT_EQ(view().lblOkvir.text, u"19.881  do  19.880.716"_s);
    EXPECT_DOUBLE_EQ(state().hourPrice, roundHalfEven(100 / 7.545, 2));
}

// A rate chosen after a conversion there and back: the next calculation counts in that
// currency, and every label says so, also when the question whether to go on in kuna is
// answered "Ne", and for the next service.
TEST_F(CommandsTest, AChosenRateAfterAConversionLabelsEveryAmountInItsCurrency) {
    compute(kBuilding, u"1000000"_s, 3);
    commands.runToolbarCommand(ToolbarButton::Middle);
    commands.runToolbarCommand(ToolbarButton::ToEuro);
    commands.runToolbarCommand(ToolbarButton::ToKuna);
    boxes.expectText(kRateTitle, u"7,545"_s);
    commands.clickExchangeRate();
    boxes.expectMessage(u" Promjena valute"_s, 1);
    for (int service = 0; service < 2; ++service) {
        SCOPED_TRACE(service == 0 ? "after the question" : "the next service");
        compute(kBuilding, u"200000"_s, 3);
        commands.runToolbarCommand(ToolbarButton::Middle);
        EXPECT_EQ(view().lblValuta.text, u"v.j."_s);
        EXPECT_EQ(view().lblnNs.text, u"Ns, v.j."_s);
        EXPECT_EQ(view().lblValutaF.text, u"v.j."_s);
        EXPECT_EQ(view().lblcNs.text, u"13,25"_s);
        EXPECT_EQ(view().lblOkvir.text, u"19.881  do  19.880.716"_s);
        const QString report =
            reportLines(state(), ProgramStamp{u"1.0.0"_s, QDate(2024, 3, 15)}).join(u'\n');
        EXPECT_TRUE(report.contains(u"Proračunska vrijednost: 200.000 v.j."_s))
            << report.toStdString();
        EXPECT_TRUE(report.contains(u"Cijena norma sata: 13,25 v.j."_s)) << report.toStdString();
        EXPECT_FALSE(report.contains(u" kn"_s)) << report.toStdString();
    }
}

TEST_F(CommandsTest, TheEuroToggleIsStoredAndAppliesFromTheNextService) {
    compute(kBuilding, u"1000000"_s, 3);
    commands.currency().setWorkingCurrency(Currency::Euro);
    EXPECT_EQ(settings.currencies, std::vector<Currency>{Currency::Euro});
    EXPECT_EQ(view().lblValuta.text, u"kn"_s) << "the calculation on display stays";
    choose(kBuilding);
    EXPECT_EQ(view().lblValuta.text, u"€"_s);
    EXPECT_EQ(view().lblcNs.text, u"13,27"_s);
    commands.currency().setWorkingCurrency(Currency::Kuna);
    choose(kBuilding);
    EXPECT_EQ(view().lblValuta.text, u"kn"_s);
    EXPECT_EQ(settings.currencies, (std::vector<Currency>{Currency::Euro, Currency::Kuna}));
}

TEST_F(CommandsTest, ARefusedRateIsAskedAgain) {
    // Each refused answer brings a message and then the same question again, all within one click.
    // The std::nullopt queued last cancels and leaves the rate at 1.
    for (const char* answer : {"sedam", "-7,5"}) {
        boxes.expectText(kRateTitle, QString::fromUtf8(answer));
        boxes.expectMessage(kBadEntry);
    }
    boxes.expectText(kRateTitle, std::nullopt);
    commands.clickExchangeRate();
    EXPECT_EQ(lastMessagePoint(), (BoxPoint{geometry.buttonLeft(15), 2100 + 1000}));
    EXPECT_EQ(view().lblKurs.text, u"1"_s);

    compute(kGeneralPlan, u"20000"_s);
    commands.clickExchangeRate(); // a spatial plan asks nothing
    // An accepted rate hides this frame because the calculation starts again, so seeing it shown
    // means the click left the plan alone.
    EXPECT_TRUE(view().fraPV.shown);
}

// The price and the rate still apply; the box says they will not outlast the run.
TEST_F(CommandsTest, ASettingTheStoreCannotKeepIsNotConfirmedAsStored) {
    settings.stores = false;
    boxes.expectText(kPriceTitle, u"150"_s);
    boxes.expectMessage(u" Upis u registar"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::StandardHourPrice));
    EXPECT_EQ(lastMessage().icon, MessageIcon::Error);
    EXPECT_TRUE(
        lastMessage().text.startsWith(u"Cijena norma sate je 150 kn i primjenjuje se odmah.\r"_s));
    EXPECT_TRUE(lastMessage().text.contains(u"Upis u postavke nije uspio"_s));
    EXPECT_EQ(state().standardHourPrice, 150);

    boxes.expectText(kVatTitle, u"12,5"_s);
    boxes.expectMessage(u" Upis u registar"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::TaxRate));
    EXPECT_EQ(lastMessage().icon, MessageIcon::Error);
    EXPECT_TRUE(lastMessage().text.contains(u"Upis u postavke nije uspio"_s));
}

TEST_F(CommandsTest, StandardPriceIsPersistedAsTypedAndAppliesAtOnce) {
    compute(kBuilding, u"1500000"_s, 2);
    commands.runToolbarCommand(5);
    const QString amount = view().lblOdabir.text;
    boxes.expectText(kPriceTitle, u"150"_s);
    boxes.expectMessage(u" Upis u registar"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::StandardHourPrice));

    const TextRequest& box = lastText();
    EXPECT_EQ(box.prompt,
              u"Odustajanje ostavlja postojeću cijenu norma sata.\rCijena sata rada je vaš "
              u"izračun, a unosite ga kao cijeli broj, bez decimala. Sadašnja je 100 kn\r"
              u"Ogledni primjer unosa cijene sata je:"_s);
    EXPECT_EQ(box.proposed, u"120"_s);
    EXPECT_EQ(box.captions, kAskCaptions);
    EXPECT_EQ((BoxPoint{box.x, box.y}), thirdAcross(geometry));
    EXPECT_EQ(lastMessage().text, u"Cijena norma sate je 150 kn i primjenjuje se odmah."_s);
    EXPECT_EQ(lastMessage().captions, QStringList{u"&U &redu"_s});
    EXPECT_EQ(lastMessagePoint(), thirdAcross(geometry));

    EXPECT_EQ(view().lblcNs.text, u"150"_s);
    EXPECT_EQ(state().standardHourPrice, 150);
    EXPECT_EQ(settings.hourPrices, QStringList{u"150"_s});
    EXPECT_NE(view().lblOdabir.text, amount);
    expectPhasesPricedAt(*this, 150.0); // the amounts on display take the new price at once
}

// One conversation with the price box: the refused entries come first, then the answer, where
// std::nullopt cancels. The label keeps the text as typed while standard holds a whole number, so
// 120,5 is shown as 120,5 and held as 120.
struct PriceCase {
    const char* name;
    std::vector<const char*> refused; // asked again after each
    std::optional<const char*> answer;
    const char* shown;
    int standard;
    const char* persisted; // nullptr: nothing written
};

// GoogleTest builds a new object for each parameter, so a case begins with its own desk, a price
// of 100 and no stored prices.
class StandardPriceTest : public ::testing::TestWithParam<PriceCase>, public Desk {};

TEST_P(StandardPriceTest, AcceptsAWholeSixteenBitPrice) {
    const PriceCase& c = GetParam();
    for (const char* answer : c.refused) {
        boxes.expectText(kPriceTitle, QString::fromUtf8(answer));
        boxes.expectMessage(kBadEntry);
    }
    boxes.expectText(kPriceTitle,
                     c.answer ? std::optional(QString::fromUtf8(*c.answer)) : std::nullopt);
    if (c.persisted != nullptr) {
        boxes.expectMessage(u" Upis u registar"_s);
    }
    commands.prices().setStandardHourPrice();
    EXPECT_EQ(view().lblcNs.text, QString::fromUtf8(c.shown));
    EXPECT_EQ(state().standardHourPrice, c.standard);
    EXPECT_EQ(settings.hourPrices,
              c.persisted == nullptr ? QStringList{} : QStringList{QString::fromUtf8(c.persisted)});
}

// A half goes to the even number: 120,5 gives 120, while 120,6 gives 121. The point in 120.5 is a
// decimal mark and is stored as a comma, but 1.500 is one thousand five hundred. The largest price
// taken is 32767, the top of a signed sixteen-bit integer. Zero is neither asked again nor
// applied: the price stays 100.
INSTANTIATE_TEST_SUITE_P(
    Answers, StandardPriceTest,
    ::testing::Values(PriceCase{"HalfToEven", {}, "120,5", "120,5", 120, "120,5"},
                      PriceCase{"RoundsUp", {}, "120,6", "120,6", 121, "120,6"},
                      PriceCase{"DecimalPoint", {}, "120.5", "120.5", 120, "120,5"},
                      PriceCase{"Grouped", {}, "1.500", "1.500", 1500, "1.500"},
                      PriceCase{"Largest", {}, "32767", "32767", 32767, "32767"},
                      PriceCase{"RefusedThenTaken", {"32768", "-5", "sto"}, "90", "90", 90, "90"},
                      PriceCase{"Zero", {}, "0", "100", 100, nullptr},
                      PriceCase{"Cancelled", {"abc"}, std::nullopt, "100", 100, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, TaxRateAcceptsZeroAndAsksAgainAfterANegativeOrTooHighOne) {
    boxes.expectText(kVatTitle, u"-1"_s);
    boxes.expectMessage(kBadEntry);
    boxes.expectText(kVatTitle, u"100,5"_s);
    boxes.expectMessage(kBadEntry);
    boxes.expectText(kVatTitle, u"0"_s);
    boxes.expectMessage(u" Upis u registar"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::TaxRate));
    EXPECT_EQ(state().vatRate, 0.0);
    EXPECT_EQ(settings.vatRates, std::vector<double>{0.0});
    EXPECT_EQ(lastMessage().text,
              u"Stopa poreza na dodanu vrijednost je 0 % i primjenjuje se odmah."_s);
    EXPECT_EQ(boxes.texts()[0].prompt,
              u"Odustajanje ostavlja postojeću stopu poreza.\rStopa se unosi kao cijeli broj, "
              u"ev. s jednom decimalom. Sadašnja stopa je 25 %\rOgledni primjer unosa stope "
              u"je:"_s);

    boxes.expectText(kVatTitle, u"12,5"_s);
    boxes.expectMessage(u" Upis u registar"_s);
    commands.prices().setVatRate();
    EXPECT_EQ(state().vatRate, 12.5);
    EXPECT_TRUE(lastText().prompt.contains(u"Sadašnja stopa je 0 %"_s));
    boxes.expectText(kVatTitle, std::nullopt);
    commands.prices().setVatRate();
    EXPECT_EQ(state().vatRate, 12.5);
}

TEST_F(CommandsTest, OneOffPriceBeforeAComputationChangesOnlyThePriceBox) {
    // A one-off price alters hourPrice only. standardHourPrice stays 100 and the settings receive
    // nothing, so the standard price can return later.
    boxes.expectText(kOneOffTitle, u"150"_s);
    commands.clickHourPrice();
    EXPECT_EQ(view().lblcNs.text, u"150"_s);
    EXPECT_DOUBLE_EQ(state().hourPrice, 150.0);
    EXPECT_EQ(state().standardHourPrice, 100);
    EXPECT_TRUE(settings.hourPrices.isEmpty());
    EXPECT_EQ(lastText().proposed, u"100"_s);
    EXPECT_EQ((BoxPoint{lastText().x, lastText().y}), thirdAcross(geometry));
}

TEST_F(CommandsTest, OneOffPriceRepricesTheCalculation) {
    compute(kBuilding, u"1500000"_s, 2);
    commands.runToolbarCommand(5);
    boxes.expectText(kOneOffTitle, u"120,5"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::OneOffHourPrice));
    expectPhasesPricedAt(*this, 120.5);
    EXPECT_EQ(view().phaseRows[0].lblFc.text,
              formatNumber(roundHalfEven(3 * 120.5 * state().nsMin / 100), NumberPattern::Cents));

    // The same limit as the standard price's and vesk-calc's, said in the box.
    const QString limit = u"Cijena norma sata može biti najviše 32.767."_s;
    for (const auto& [answer, said] :
         {std::pair{"sto", badEntryMessage().text}, std::pair{"-10", badEntryMessage().text},
          std::pair{"32.767,01", limit}, std::pair{"99999999999999999999", limit}}) {
        boxes.expectText(kOneOffTitle, QString::fromUtf8(answer));
        boxes.expectMessage(kBadEntry);
        commands.clickHourPrice();
        EXPECT_EQ(lastMessagePoint(), (BoxPoint{1200, 2100 + 360}));
        EXPECT_EQ(view().lblcNs.text, u"120,5"_s);
        EXPECT_EQ(boxes.messages().back().text, said);
    }
    // Back in kuna the standard price returns.
    commands.runToolbarCommand(2);
    commands.runToolbarCommand(1);
    EXPECT_EQ(view().lblcNs.text, u"100"_s);
}

TEST_F(CommandsTest, AmountsBeyondThirtyTwoBitsAreHeldWhole) {
    compute(u"Građ. inž./Niskogradnja/Hidrotehničke građevine"_s, u"150000000"_s, 5);
    boxes.expectText(kOneOffTitle, u"32.767"_s);
    commands.clickHourPrice();
    commands.runToolbarCommand(6);
    boxes.expectText(u" Unos stope uvećanja norma sati svih faza"_s, u"50"_s);
    commands.runToolbarCommand(9);
    EXPECT_EQ(view().lblOdabir.text, u"2.316.037.094,00"_s);
}

// This fee is a percentage of the value, 5 000 on 1 000 000 or 0.5 percent, so a new hour price
// has no norm hours to multiply.
TEST_F(CommandsTest, OneOffPriceLeavesAnElectricalConsultingFee) {
    compute(u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s, u"1000000"_s);
    ASSERT_EQ(view().lblOdabir.text, u"5.000,00"_s);
    boxes.expectText(kOneOffTitle, u"150"_s);
    commands.clickHourPrice();
    EXPECT_EQ(view().lblOdabir.text, u"5.000,00"_s);
}

TEST_F(CommandsTest, ConsultingAmountCarriesTheGeneralFactorOnce) {
    compute(kConsulting, u"500000"_s);
    edit().nsMin = 100;
    edit().nsMax = 120;
    commands.runToolbarCommand(4);
    boxes.expectText(u" Unos stope umanjenja norma sati svih faza"_s, u"10"_s);
    commands.runToolbarCommand(8);
    ASSERT_EQ(view().lblSumaNs.text, u"90"_s);
    boxes.expectText(kOneOffTitle, u"200"_s);
    commands.clickHourPrice();
    EXPECT_EQ(view().lblOdabir.text, u"18.000,00"_s);
    EXPECT_EQ(view().lblSumamin.text, u"18.000,00"_s);
    EXPECT_EQ(view().lblSumamax.text, u"21.600,00"_s);
}

} // namespace
} // namespace vesk::testing_support
