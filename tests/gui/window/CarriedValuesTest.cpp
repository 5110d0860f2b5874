/*
 * Takes the real main window through several jobs, conversions and settings in a row and checks
 * that labels, input box and session state agree after each step. Tests work the widgets by name
 * through the shared window fixture, and the class here adds short readers for their text and
 * visibility. Scripted answers to boxes are queued before the click or menu choice that brings the
 * box up.
 */
#include "WindowFixture.h"
#include "engine/NumberFormat.h"
#include "session/CalcSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// What one job, one conversion or one setting leaves behind for the next step, through the
// real window: every amount shown is priced at the price shown, in the currency named.
namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kContinueInKuna = u" Promjena valute"_s;

class CarriedValuesTest : public WindowTest {
protected:
    QString text(const QString& label) { return find<QLabel>(label)->text(); }
    QString input() { return find<QLineEdit>(u"txtPV"_s)->text(); }
    // isVisible is true only when the parents are visible too, so this tells what a user would see
    // and not just the widget's own flag.
    bool shown(const QString& element) { return find<QWidget>(element)->isVisible(); }
    // Empties the box by keyboard, as QLineEdit reports a key press as a user's edit and a call of
    // clear() not.
    void clearInput() {
        auto* box = find<QLineEdit>(u"txtPV"_s);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        window_driver::settle();
    }
};

TEST_F(CarriedValuesTest, AfterARoundTripToEuroEditingTheValueClearsTheResult) {
    priceABuildingDesign(u"1500000"_s);
    click(u"cmd_2"_s);
    click(u"cmd_1"_s);
    ASSERT_TRUE(shown(u"picCijena"_s));
    clearInput();
    type(u"txtPV"_s, u"2000000"_s);
    EXPECT_EQ(input(), u"2.000.000"_s);
    EXPECT_FALSE(shown(u"picCijena"_s)) << "the old result stays beside the new value";
    EXPECT_NE(text(u"lblSlijed"_s), u"G O T O V O"_s);
    EXPECT_EQ(session().state().category, std::nullopt);
}

TEST_F(CarriedValuesTest, TheWayBackToKunaRestoresTheTypedValue) {
    priceABuildingDesign(u"5000000"_s);
    const QString amount = text(u"lblOdabir"_s);
    click(u"cmd_2"_s);
    // 5.000.000 / 7,5 is 666.666,67, shown rounded. Converting the shown value back would give
    // 5.000.002,50, so the way back has to bring up the typed value.
    EXPECT_EQ(input(), u"666.667"_s);
    click(u"cmd_1"_s);
    EXPECT_EQ(input(), u"5.000.000"_s);
    EXPECT_EQ(text(u"lblOdabir"_s), amount);
}

TEST_F(CarriedValuesTest, AConsultingEntryStartsFromAnUnchangedFactor) {
    choose(u"mnuKonzA_0"_s);
    type(u"txtPV"_s, u"500000"_s);
    click(u"cmd_0"_s);
    click(u"lblSumamin"_s);
    m_boxes.expectText(u" Unos stope umanjenja norma sati svih faza"_s, u"10"_s);
    click(u"cmd_8"_s);
    ASSERT_TRUE(shown(u"lblMV"_s));

    // The reduction of 10 entered for the first job must not reach this one: its label is gone and
    // the factor is 1 again.
    choose(u"mnuKonzE"_s);
    type(u"txtPV"_s, u"1000000"_s);
    click(u"cmd_0"_s);
    EXPECT_EQ(text(u"lblOdabir"_s), u"5.000,00"_s);
    EXPECT_FALSE(shown(u"lblMV"_s));
    EXPECT_EQ(session().state().adjustFactor, 1.0);
}

TEST_F(CarriedValuesTest, ANewStandardPricePricesTheAmountsOnScreen) {
    priceABuildingDesign(u"1500000"_s);
    ASSERT_EQ(text(u"lblOdabir"_s), u"40.000,00"_s); // 400 norm hours at 100
    // The menu brings up two boxes, first the input of the price and then a message about storing
    // it.
    m_boxes.expectText(u" Unos cijene norma sata"_s, u"120"_s);
    m_boxes.expectMessage(u" Upis u registar"_s);
    choose(u"mnuONs"_s);
    EXPECT_EQ(text(u"lblcNs"_s), u"120"_s);
    // The 400 norm hours stay and only their price changes: 400 * 120 = 48.000,00.
    EXPECT_EQ(text(u"lblOdabir"_s), u"48.000,00"_s);
    EXPECT_EQ(text(u"lblO_4"_s),
              formatNumber(session().state().phases[4].ns.orZero() * 120, NumberPattern::Cents));
}

TEST_F(CarriedValuesTest, AChosenCurrencyNamesValueAndAmountsAndKeepsTheRatioInIt) {
    m_boxes.expectText(u" Unos novog tečaja"_s, u"7,545"_s);
    choose(u"mnuOtecaj"_s);
    priceABuildingDesign(u"200000"_s);
    EXPECT_EQ(text(u"lblValuta"_s), u"v.j."_s);
    EXPECT_EQ(text(u"lblValutaF"_s), u"v.j."_s);
    EXPECT_EQ(text(u"lblnNs"_s), u"Ns, v.j."_s);
    // The price of 100 kn divided by the new rate: 100 / 7,545 = 13,25.
    EXPECT_EQ(text(u"lblcNs"_s), u"13,25"_s);
    // 402 norm hours at 13,25 of a value of 200 000, all in the one currency.
    const CalcState& state = session().state();
    EXPECT_EQ(text(u"lblOdabir"_s),
              formatNumber(state.chosenNs.orZero() * 13.25, NumberPattern::GroupedCents));
    const double percent = state.chosenAmount.shown() * 100.0 / 200000.0;
    EXPECT_EQ(text(u"lblOdnos"_s),
              u"To je\n%1 %\nod PV"_s.arg(formatNumber(percent, NumberPattern::Cents)));
    // 402 * 13,25 = 5.326,50, which is 2,66 % of 200 000. An amount left in kuna, 40.200, would
    // give about 20 %.
    EXPECT_LT(percent, 3.0);
}

TEST_F(CarriedValuesTest, GoingOnInEuroNamesThePriceInEuro) {
    priceABuildingDesign(u"1500000"_s);
    click(u"cmd_2"_s);
    m_boxes.expectMessage(kContinueInKuna, 1); // "Ne"
    choose(u"mnuAvisoko"_s);
    // With "Ne" the next job stays in euro, so its price is 100 / 7,5 = 13,33.
    EXPECT_EQ(text(u"lblcNs"_s), u"13,33"_s);
    EXPECT_EQ(text(u"lblnNs"_s), u"Ns, €"_s);
}

TEST_F(CarriedValuesTest, TypingInTheMiddleOfTheValueKeepsTheCaretThere) {
    choose(u"mnuAvisoko"_s);
    type(u"txtPV"_s, u"1500000"_s);
    auto* box = find<QLineEdit>(u"txtPV"_s);
    box->setCursorPosition(1); // after the "1"
    QTest::keyClicks(box, u"23"_s);
    window_driver::settle();
    EXPECT_EQ(box->text(), u"123.500.000"_s);
    // The caret stays behind the typed "3" although the points are set anew: "1.500.000" becomes
    // "123.500.000". Backspace then takes that "3" and leaves the caret after "12".
    EXPECT_EQ(box->cursorPosition(), 3);
    QTest::keyClick(box, Qt::Key_Backspace);
    window_driver::settle();
    EXPECT_EQ(box->text(), u"12.500.000"_s);
    EXPECT_EQ(box->cursorPosition(), 2);
}

TEST_F(CarriedValuesTest, APastedAmountWithCentsIsReadAsTheNumberItIs) {
    choose(u"mnuAvisoko"_s);
    auto* box = find<QLineEdit>(u"txtPV"_s);
    box->setFocus();
    box->insert(u"1.500.000,75 kn"_s); // as a paste does: one edit of the text
    window_driver::settle();
    // The cents are cut off, not rounded up to 1.500.001, and the currency's name is dropped.
    EXPECT_EQ(box->text(), u"1.500.000"_s);
    EXPECT_EQ(session().state().budgetValue, 1'500'000.0);

    box->selectAll();
    box->insert(u"2500000.75"_s); // copied from a spreadsheet that writes a decimal point
    window_driver::settle();
    EXPECT_EQ(box->text(), u"2.500.000"_s);
    EXPECT_EQ(session().state().budgetValue, 2'500'000.0);

    box->selectAll();
    // Five digits after the point fit neither a group of thousands nor cents, so the whole edit is
    // refused and the state keeps its value as well.
    box->insert(u"25.00000"_s); // a point that is neither: the box keeps what it held
    window_driver::settle();
    EXPECT_EQ(box->text(), u"2.500.000"_s);
    EXPECT_EQ(session().state().budgetValue, 2'500'000.0);
}

} // namespace
} // namespace vesk::window_testing
