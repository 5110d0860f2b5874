/*
 * Checks how showResults carries a CalcState over into the texts, colours, ticks and visibility of
 * a WindowModel. Two tests start from a state that the engine's own functions have computed, so
 * their expected figures can be worked out from the hours, price and shares set in the helper. The
 * other two fill in just the fields they look at. A new WindowModel is made for each showResults
 * call, so nothing shown in one case can leak into the next.
 */
#include "model/ShowResults.h"

#include "engine/ComputeDriver.h"
#include "engine/PhaseBreakdown.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// "Avisoko" at 300 and 400 norm hours, 100 per hour, 1 000 000 kn, middle variant chosen.
CalcState buildingWithMiddleChosen() {
    CalcState state;
    state.serviceCode = u"Avisoko"_s;
    state.title = u"ARHITEKTONSKI PROJEKT ZGRADE"_s;
    state.budgetValue = 1'000'000;
    state.category = Category::II;
    state.hourPrice = 100;
    state.nsMin = 300;
    state.nsMax = 400;
    state.phaseCount = 8;
    // The shares add up to 100, so the phase amounts of the lowest variant add up to the full 300
    // x 100 = 30.000,00.
    const int shares[] = {3, 7, 20, 3, 24, 3, 32, 8};
    for (int i = 0; i < 8; ++i) {
        state.phases[static_cast<size_t>(i)].sharePercent = shares[i];
        state.phases[static_cast<size_t>(i)].name = QString::number(i + 1) + u". faza"_s;
    }
    // The hours, price and shares must be set before this point, since the amounts, the totals and
    // the choice are worked out from them in turn.
    computePhaseAmounts(state);
    computeTotals(state);
    chooseMiddle(state);
    return state;
}

TEST(ShowResults, TheEngineResultsWithTheirPatternsAndColours) {
    const CalcState state = buildingWithMiddleChosen();
    WindowModel window;
    showResults(state, window);

    EXPECT_EQ(window.lblProjekt.text, u"ARHITEKTONSKI PROJEKT ZGRADE"_s);
    EXPECT_EQ(window.lblSlijed.text, u"G O T O V O"_s);
    EXPECT_EQ(window.txtPV.text, u"1.000.000"_s);
    const PhaseRowView& first = window.phaseRows[0];
    EXPECT_EQ(first.lblnf.text, u"1. faza"_s);
    EXPECT_EQ(first.lblF.text, u"3"_s);
    // 3 % of 300 x 100 is 900,00, and 3 % of 400 x 100 is 1.200,00. The middle is 350 hours: 3 %
    // gives 10.5, shown as 10, and the amount follows from the whole hours, 10 x 100 = 1.000,00.
    EXPECT_EQ(first.lblFc.text, u"900,00"_s);
    EXPECT_EQ(first.lblFc.colour, TextColour::Green);
    EXPECT_EQ(first.lblFcm.text, u"1.200,00"_s);
    EXPECT_EQ(first.lblFcm.colour, TextColour::DarkRed);
    EXPECT_EQ(first.lblNs.text, u"10"_s);
    EXPECT_EQ(first.lblO.text, u"1.000,00"_s);
    EXPECT_EQ(first.lblO.colour, TextColour::Blue);
    EXPECT_TRUE(first.chkF.checked);
    EXPECT_TRUE(window.fraFaze.enabled);

    EXPECT_TRUE(window.picCijena.shown);
    EXPECT_EQ(window.lblSumamin.text, u"30.000,00"_s);
    EXPECT_EQ(window.lblSumamax.text, u"40.000,00"_s);
    // The sum of the phases' whole hours, not 350: three phases of 10.5 and one of 24.5 lose half
    // an hour each, which leaves 348. The chosen amount is then 348 x 100 = 34.800,00, or 3,48 %
    // of 1.000.000.
    EXPECT_EQ(window.lblSumaNs.text, u"348"_s);
    EXPECT_EQ(window.lblSumaNs.colour, TextColour::Blue);
    EXPECT_EQ(window.lblOdabir.text, u"34.800,00"_s);
    EXPECT_TRUE(window.lblOdnos.shown);
    EXPECT_EQ(window.lblOdnos.text, u"To je\r3,48 %\rod PV"_s);

    // The options count from zero, so Category::II is at index 1.
    EXPECT_TRUE(window.optK[1].checked);
    EXPECT_FALSE(window.optK[0].checked);
}

TEST(ShowResults, ClearedResultsShowEmptyAmountsAndZeros) {
    CalcState state = buildingWithMiddleChosen();
    // Fewer phases than the helper filled in: rows 0 to 2 stay visible and the rows from index 3
    // on are hidden.
    state.phaseCount = 3;
    clearResults(state);
    WindowModel window;
    showResults(state, window);
    // Cleared lowest and highest amounts become empty text, while the norm hours and the chosen
    // amounts show a 0.
    EXPECT_EQ(window.phaseRows[0].lblFc.text, QString());
    EXPECT_EQ(window.phaseRows[0].lblNs.text, u"0"_s);
    EXPECT_EQ(window.phaseRows[0].lblO.text, u"0"_s);
    EXPECT_EQ(window.lblSumamin.text, QString());
    EXPECT_EQ(window.lblSumaNs.text, u"0"_s);
    EXPECT_EQ(window.lblOdabir.text, u"0"_s);
    EXPECT_FALSE(window.picCijena.shown);
    EXPECT_FALSE(window.lblOdnos.shown);
    EXPECT_FALSE(window.fraFaze.enabled);
    EXPECT_TRUE(window.phaseRows[2].lblnf.shown);
    EXPECT_FALSE(window.phaseRows[3].lblnf.shown);
    EXPECT_FALSE(window.phaseRows[7].chkF.shown);
}

TEST(ShowResults, TheInputBoxShowsTheValueGroupedWithTheCaretAtTheEnd) {
    struct Case {
        std::optional<double> value;
        QString text;
    };
    const Case cases[] = {
        {1234567, u"1.234.567"_s},
        {999'999'999'999, u"999.999.999.999"_s},
        {0, QString()},
        {std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        CalcState state;
        state.budgetValue = c.value;
        state.inputSelection.caretToEnd(); // as any change of the value asks
        WindowModel window;
        // A leftover text, so that the two cases expecting an empty box fail if showResults leaves
        // the box alone.
        window.txtPV.text = u"x"_s;
        showResults(state, window);
        EXPECT_EQ(window.txtPV.text, c.text);
        // The caret position counts the grouping dots too: 1.234.567 has 7 digits, but its end is
        // at 9.
        EXPECT_EQ(window.txtPV.selectionStart, c.text.size());
        EXPECT_EQ(window.txtPV.selectionLength, 0);
    }
}

TEST(ShowResults, OptionsFollowTheChosenAndEnabledCategoriesAndScales) {
    CalcState state;
    state.category = Category::III;
    state.categoryEnabled = {false, false, true, true, false, true};
    state.mapScale = 2000;
    state.scaleEnabled = {true, true, false};
    WindowModel window;
    showResults(state, window);
    // The tick and the enabled flag are checked apart: one follows the chosen category, the other
    // its own flag in the state.
    for (int k = 0; k < kCategoryCount; ++k) {
        EXPECT_EQ(window.optK[static_cast<size_t>(k)].checked, k == 2) << k;
        EXPECT_EQ(window.optK[static_cast<size_t>(k)].enabled,
                  state.categoryEnabled[static_cast<size_t>(k)])
            << k;
    }
    EXPECT_FALSE(window.optM[0].checked);
    // The scale is matched by its value: 2000 ticks the second option, and the third is disabled
    // by its flag.
    EXPECT_TRUE(window.optM[1].checked);
    EXPECT_FALSE(window.optM[2].enabled);
}

} // namespace
} // namespace vesk
