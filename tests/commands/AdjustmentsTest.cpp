/*
 * Checks the commands that change the norm hours or the fee of a calculation by hand: a general
 * percentage, rounding to whole hours, a typed total and typed hours for one phase. A test first
 * brings the desk to a chosen amount, then scripts the answers the boxes will give, and only then
 * runs the command. The outcome is read from the state, from the rendered labels and from the
 * recorded boxes with their positions. State edited directly needs its sums recomputed and the
 * session rendered before the labels can be compared.
 */
#include "CommandsFixture.h"
#include "engine/PhaseBreakdown.h"

namespace vesk::testing_support {
namespace {

const QString kBuilding = u"Arhitekti/Projekti zgrada"_s;
const QString kConsulting = u"Nadzor i savjet/Savjetovanje/Arhitekti"_s;
const QString kDecreaseTitle = u" Unos stope umanjenja norma sati svih faza"_s;
const QString kIncreaseTitle = u" Unos stope uvećanja norma sati svih faza"_s;

// A building design cut down to the phases given, with the norm hours given, the middle
// variant chosen at a price of 100.
void phasedCalculation(Desk& desk, std::vector<int> shares, double nsMin, int nsMax) {
    desk.choose(kBuilding);
    desk.type(u"1000000"_s);
    desk.session.options().categoryClicked(Category::III);
    // The edits follow the category click because that click runs the ordinary computation, whose
    // phases and norm hours are replaced here by round numbers.
    CalcState& state = desk.edit();
    state.phaseCount = static_cast<int>(shares.size());
    for (size_t i = 0; i < shares.size(); ++i) {
        state.phases[i].sharePercent = shares[i];
    }
    state.nsMin = nsMin;
    state.nsMax = nsMax;
    // The order matters: phase amounts come from the shares and the norm hours, totals from the
    // phases, and the choice from the totals. Shares of 40 and 60 with 180 to 220 hours give a
    // middle of 200, so 80 and 120 hours and an amount of 20.000 at the price of 100.
    computePhaseAmounts(state);
    computeTotals(state);
    chooseMiddle(state);
    desk.session.render();
}

// Reads the hours as the window shows them, so a change in the state is seen here only after a
// render. Rows beyond phaseCount are left out.
std::vector<QString> phaseNs(Desk& desk) {
    std::vector<QString> texts;
    texts.reserve(static_cast<size_t>(desk.state().phaseCount));
    for (int i = 0; i < desk.state().phaseCount; ++i) {
        texts.push_back(desk.view().phaseRows[static_cast<size_t>(i)].lblNs.text);
    }
    return texts;
}

// Where the refusing message appears. An answer that isn't a number and an increase out of range
// are refused below the button, a decrease above 50 in the middle of the form.
enum class Refusal { None, BelowButton, FormMiddle };

struct ChangeCase {
    const char* name;
    bool increase;
    // No value means that the user cancels the box, which is different from typing 0, though both
    // end at a factor of 1.
    std::optional<const char*> answer;
    // The factor expected afterwards, 1 for a refused or cancelled change even when an earlier one
    // had set 1.2.
    double factor;
    Refusal refusal;
    const char* report; // "" while lblMV stays hidden
    std::vector<QString> phases;
};

// Holds no desk of its own, unlike the other parameterised fixtures below, because each case needs
// a fresh one for both of its passes.
class GeneralChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// Each case once on the unchanged middle variant and once after an earlier increase of
// 20 %: a change never compounds with the one before it.
TEST_P(GeneralChangeTest, SetsTheFactorAndSpreadsTheChosenNormHours) {
    const ChangeCase& c = GetParam();
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "after an earlier change" : "first change");
        Desk desk;
        phasedCalculation(desk, {40, 60}, 180, 220);
        // With the 20 % increase in force, a decrease by 10 must end at 0.9; multiplying the two
        // would give 1.08.
        if (earlier) {
            desk.boxes.expectText(kIncreaseTitle, u"20"_s);
            desk.commands.runToolbarCommand(9);
            ASSERT_DOUBLE_EQ(desk.state().adjustFactor, 1.2);
        }
        const int button = c.increase ? 9 : 8;
        desk.boxes.expectText(c.increase ? kIncreaseTitle : kDecreaseTitle,
                              c.answer ? std::optional(QString::fromUtf8(*c.answer))
                                       : std::nullopt);
        // A refused answer leads to two boxes, the entry and then the message, and both are
        // scripted before the command runs.
        if (c.refusal != Refusal::None) {
            desk.boxes.expectMessage(kBadEntry);
        }
        desk.commands.runToolbarCommand(button);

        EXPECT_DOUBLE_EQ(desk.state().adjustFactor, c.factor);
        EXPECT_EQ(phaseNs(desk), c.phases);
        const TextRequest& box = desk.lastText();
        EXPECT_EQ(box.captions, (QStringList{u"U redu"_s, u"Odustajem"_s}));
        EXPECT_EQ((BoxPoint{box.x, box.y}), desk.below(button));
        if (c.refusal != Refusal::None) {
            EXPECT_EQ(desk.lastMessagePoint(), c.refusal == Refusal::FormMiddle
                                                   ? formMiddle(desk.geometry)
                                                   : desk.below(button));
        }
        EXPECT_EQ(desk.view().lblMV.shown, *c.report != '\0');
        if (*c.report != '\0') {
            EXPECT_EQ(desk.view().lblMV.text, QString::fromUtf8(c.report));
        }
    }
}

// 40 and 60 percent of 200, the middle of 180 and 220.
const std::vector<QString> kUnchanged{u"80"_s, u"120"_s};

// The factor is 1 minus or plus a hundredth of the answer, and the phases are shown in whole
// hours: 10,5 gives 0.895, so 80 becomes 71.6, shown as 72, and 120 becomes 107.4, shown as 107.
// The limit of 50 is itself accepted. A negative answer turns the direction round and leaves the
// report label hidden, but an increase of -100, which would make the factor 0, is refused.
INSTANTIATE_TEST_SUITE_P(
    Answers, GeneralChangeTest,
    ::testing::Values(
        ChangeCase{"DecreaseTen",
                   false,
                   "10",
                   0.9,
                   Refusal::None,
                   "Svi norma sati su umanjeni za ~ 10 %",
                   {u"72"_s, u"108"_s}},
        ChangeCase{"DecreaseFifty",
                   false,
                   "50",
                   0.5,
                   Refusal::None,
                   "Svi norma sati su umanjeni za ~ 50 %",
                   {u"40"_s, u"60"_s}},
        ChangeCase{"DecreaseFiftyOne", false, "51", 1.0, Refusal::FormMiddle, "", kUnchanged},
        ChangeCase{"DecreaseMinusFive", false, "-5", 1.05, Refusal::None, "", {u"84"_s, u"126"_s}},
        ChangeCase{"DecreaseDecimalComma",
                   false,
                   "10,5",
                   0.895,
                   Refusal::None,
                   "Svi norma sati su umanjeni za ~ 10,5 %",
                   {u"72"_s, u"107"_s}},
        ChangeCase{"DecreaseZero", false, "0", 1.0, Refusal::None, "", kUnchanged},
        ChangeCase{"DecreaseCancelled", false, std::nullopt, 1.0, Refusal::None, "", kUnchanged},
        ChangeCase{"DecreaseNotANumber", false, "abc", 1.0, Refusal::BelowButton, "", kUnchanged},
        ChangeCase{"DecreasePointIsNoDecimal", false, "10.5", 1.0, Refusal::BelowButton, "",
                   kUnchanged},
        ChangeCase{"IncreaseFive",
                   true,
                   "5",
                   1.05,
                   Refusal::None,
                   "Svi norma sati su povišeni za ~ 5 %",
                   {u"84"_s, u"126"_s}},
        ChangeCase{"IncreaseFiftyOne", true, "51", 1.0, Refusal::BelowButton, "", kUnchanged},
        ChangeCase{"IncreaseMinusTen", true, "-10", 0.9, Refusal::None, "", {u"72"_s, u"108"_s}},
        ChangeCase{"IncreaseToNothing", true, "-100", 1.0, Refusal::BelowButton, "", kUnchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, DecreaseByTenOnFortyAndSixtyPercentPhases) {
    phasedCalculation(*this, {40, 60}, 180, 220);
    ASSERT_EQ(view().lblSumaNs.text, u"200"_s);
    boxes.expectText(kDecreaseTitle, u"10"_s);
    commands.runToolbarCommand(8);
    // 200 hours times 0.9 are 180, at 100 each 18.000; the second phase has 60 % of them, 108
    // hours or 10.800.
    EXPECT_EQ(view().lblSumaNs.text, u"180"_s);
    EXPECT_EQ(view().lblOdabir.text, u"18.000,00"_s);
    EXPECT_EQ(view().phaseRows[1].lblO.text, u"10.800,00"_s);
    const TextRequest& box = lastText();
    EXPECT_EQ(box.prompt,
              u"Odustajanje ne mijenja vaš odabir.\rUnesite stopu umanjenja koja će se primjeniti "
              u"na norma sate svih faza.\rStopa je cijeli broj. Upis 0 ostavlja prethodno stanje."
              u"\rOgledni primjer unosa stope uvećanja je:"_s);
    EXPECT_EQ(box.proposed, u"8"_s);

    // The second decrease works on the original 80 and 120 hours, giving 64 and 96; taken from the
    // reduced 72 it would show 58 in the first phase.
    boxes.expectText(kDecreaseTitle, u"20"_s);
    commands.runToolbarCommand(8);
    EXPECT_DOUBLE_EQ(state().adjustFactor, 0.8);
    EXPECT_EQ(phaseNs(*this), (std::vector<QString>{u"64"_s, u"96"_s}));
    EXPECT_EQ(view().lblMV.text, u"Svi norma sati su umanjeni za ~ 20 %"_s);
}

// The category click computes the range but chooses no variant, so both buttons answer with a
// message, without asking for a rate, and the factor stays at 1.
TEST_F(CommandsTest, GeneralChangesNeedAChosenAmount) {
    choose(kBuilding);
    type(u"1000000"_s);
    session.options().categoryClicked(Category::III);
    for (const int button : {8, 9}) {
        boxes.expectMessage(kNoNormHours);
        commands.runToolbarCommand(button);
        EXPECT_EQ(lastMessagePoint(), below(button));
    }
    EXPECT_DOUBLE_EQ(state().adjustFactor, 1.0);
}

// The lower bound is 100 in each case; the expected hours and amount are those after a decrease by
// 10 %.
struct NoPhasesCase {
    const char* name;
    PriceVariant variant;
    int nsMax;
    const char* chosenNs;
    const char* chosenAmount;
};

class ConsultingChangeTest : public ::testing::TestWithParam<NoPhasesCase>, public Desk {};

// Consulting has no phases to carry the factor, so it goes straight into the chosen variant.
// Applied twice, it would turn the lowest 100 hours into 81 instead of 90.
TEST_P(ConsultingChangeTest, TakesTheFactorOnceIntoTheChosenVariant) {
    const NoPhasesCase& c = GetParam();
    compute(kConsulting, u"500000"_s);
    edit().nsMin = 100;
    edit().nsMax = c.nsMax;
    edit().selectedVariant = c.variant;
    // The bounds and the variant were changed behind the session's back, so the choice has to be
    // made again from them before it is rendered.
    chooseVariantAgain(edit());
    session.render();
    boxes.expectText(kDecreaseTitle, u"10"_s);
    commands.runToolbarCommand(8);
    EXPECT_EQ(view().lblSumaNs.text, QString::fromUtf8(c.chosenNs));
    EXPECT_EQ(view().lblOdabir.text, QString::fromUtf8(c.chosenAmount));
    EXPECT_TRUE(view().lblMV.shown);
    EXPECT_EQ(view().lblMV.text, u"Svi norma sati su umanjeni za ~ 10 %"_s);

    // A second change starts again from the unchanged norm hours.
    boxes.expectText(kDecreaseTitle, std::nullopt);
    commands.runToolbarCommand(8);
    // Cancelling takes back the earlier change as well: the factor returns from 0.9 to 1 and the
    // report disappears.
    EXPECT_DOUBLE_EQ(state().adjustFactor, 1.0);
    EXPECT_FALSE(view().lblMV.shown);
}

// The middle case takes an odd upper bound so that the mean, 110.5, isn't whole. The result is 99
// hours and 9.900, so the amount follows the whole hours and not 99.45.
INSTANTIATE_TEST_SUITE_P(
    Variants, ConsultingChangeTest,
    ::testing::Values(NoPhasesCase{"Lowest", PriceVariant::Lowest, 120, "90", "9.000,00"},
                      NoPhasesCase{"Middle", PriceVariant::Middle, 121, "99", "9.900,00"},
                      NoPhasesCase{"Highest", PriceVariant::Highest, 120, "108", "10.800,00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers services whose report speaks of the choice instead of norm hours. The electrical fee
// counts as chosen as soon as it is computed, while for the plan button 4 is pressed before the
// change.
TEST_F(CommandsTest, PercentageFeesAndPlansReportTheChoice) {
    compute(u"El. inž./E. instalacije u građevinama"_s, u"370000"_s, 1);
    ASSERT_EQ(view().lblOdabir.text, u"28.267,00"_s);
    boxes.expectText(kDecreaseTitle, u"10"_s);
    commands.runToolbarCommand(8);
    // 0.9 of 28.267 is 25.440,3, and the next whole amount is expected. The labels of both bounds
    // take the changed fee too.
    EXPECT_EQ(view().lblOdabir.text, u"25.441,00"_s);
    EXPECT_EQ(view().lblSumamin.text, u"25.441,00"_s);
    EXPECT_EQ(view().lblSumamax.text, u"25.441,00"_s);
    EXPECT_EQ(view().lblMV.text, u"Odabir je umanjen za ~ 10 %"_s);

    // Cancelling the next change brings the unchanged fee back.
    boxes.expectText(kDecreaseTitle, std::nullopt);
    commands.runToolbarCommand(8);
    EXPECT_EQ(view().lblOdabir.text, u"28.267,00"_s);
    EXPECT_EQ(view().lblSumamin.text, u"28.267,00"_s);

    compute(u"Prost. plan/GUP"_s, u"20000"_s);
    commands.runToolbarCommand(4);
    boxes.expectText(kIncreaseTitle, u"5"_s);
    commands.runToolbarCommand(9);
    EXPECT_EQ(view().lblMV.text, u"Odabir je povišen za ~ 5 %"_s);
}

// The two halves tell the rounding rules apart: 12.5 goes down to 12 and 13.5 up to 14, where
// rounding halves up would give 13 and 14. The sum of 26 hours at 100 makes 2.600.
TEST_F(CommandsTest, WholeNormHoursRoundEachPhaseHalfToEven) {
    phasedCalculation(*this, {40, 60}, 180, 220);
    CalcState& s = edit();
    s.phases[0].ns = ShownNumber::of(12.5, NumberPattern::Tenths);
    s.phases[1].ns = ShownNumber::of(13.5, NumberPattern::Tenths);
    commands.runToolbarCommand(10);
    EXPECT_EQ(phaseNs(*this), (std::vector<QString>{u"12"_s, u"14"_s}));
    EXPECT_EQ(view().phaseRows[0].lblO.text, u"1.200,00"_s);
    EXPECT_EQ(view().lblSumaNs.text, u"26"_s);
    EXPECT_EQ(view().lblOdabir.text, u"2.600,00"_s);

    // The total counts each phase with the general factor; the phases stay without it.
    s.adjustFactor = 0.9;
    commands.runToolbarCommand(10);
    // Each phase is rounded before adding: 12 times 0.9 is 10.8, counted as 11, and 14 times 0.9
    // is 12.6, counted as 13, together 24. Rounding the product of the sum, 23.4, would give 23.
    // The chosen amount still follows the 26 hours without the factor.
    EXPECT_EQ(view().lblSumaNs.text, u"24"_s);
    EXPECT_EQ(view().lblOdabir.text, u"2.600,00"_s);
    EXPECT_EQ(s.selectedVariant, PriceVariant::Middle);
}

TEST_F(CommandsTest, WholeNormHoursAndTotalNormHoursNeedThePhaseFrame) {
    compute(kConsulting, u"500000"_s);
    commands.runToolbarCommand(4);
    // A copy is needed, since view() returns a reference and the later comparison would otherwise
    // set the window against itself.
    const WindowModel before = view();
    commands.runToolbarCommand(10);
    commands.runToolbarCommand(12);
    commands.clickTotalNs();
    EXPECT_EQ(view(), before);
    EXPECT_EQ(boxes.boxCount(), 0);
}

// For a refused answer the phases and the chosen hours stay empty and unread, because the test
// then compares with the hours shown before the click.
struct TotalCase {
    const char* name;
    const char* answer;
    bool refused;
    std::vector<QString> phases;
    const char* chosenNs;
};

class TotalNormHoursTest : public ::testing::TestWithParam<TotalCase>, public Desk {};

// The first phase is switched off, so its share of the typed total is dropped, not handed to the
// others: a total of 90 gives 27 and 45 hours for the shares of 30 and 50, and 72 are chosen.
TEST_P(TotalNormHoursTest, SpreadsTheTypedTotalOverEveryPhaseShare) {
    const TotalCase& c = GetParam();
    phasedCalculation(*this, {20, 30, 50}, 90, 110);
    edit().phases[0].enabled = false;
    togglePhase(edit(), 0);
    session.render();
    const std::vector<QString> before = phaseNs(*this);
    boxes.expectText(u"Unos iskustvenog broja Ns"_s, QString::fromUtf8(c.answer));
    if (c.refused) {
        boxes.expectMessage(kBadEntry);
    }
    commands.clickTotalNs();

    const TextRequest& box = lastText();
    EXPECT_EQ((BoxPoint{box.x, box.y}), (BoxPoint{6100, 3600}));
    EXPECT_TRUE(box.captions.isEmpty());
    // The proposal is the middle of the whole range, 100, although just 80 hours are counted
    // without the first phase.
    EXPECT_EQ(box.proposed, u"100"_s);
    EXPECT_TRUE(box.prompt.contains(u"\rOkvir za ovu uslugu je od 90 do 110 Ns.\r"_s));
    if (c.refused) {
        EXPECT_EQ(lastMessagePoint(), formMiddle(geometry));
        EXPECT_EQ(phaseNs(*this), before);
        return;
    }
    // An accepted entry leaves the session's box position under button 12, even though it was the
    // label that was clicked.
    EXPECT_EQ((BoxPoint{session.boxes().boxX(), session.boxes().boxY()}), below(12));
    EXPECT_EQ(phaseNs(*this), c.phases);
    EXPECT_EQ(view().lblSumaNs.text, QString::fromUtf8(c.chosenNs));
}

// Both limits of the range, 90 and 110, are accepted; 89 and 111 are the nearest whole numbers
// outside it.
INSTANTIATE_TEST_SUITE_P(
    Answers, TotalNormHoursTest,
    ::testing::Values(TotalCase{"Hundred", "100", false, {u"0"_s, u"30"_s, u"50"_s}, "80"},
                      TotalCase{"Lower", "90", false, {u"0"_s, u"27"_s, u"45"_s}, "72"},
                      TotalCase{"Upper", "110", false, {u"0"_s, u"33"_s, u"55"_s}, "88"},
                      TotalCase{"BelowLower", "89", true, {}, ""},
                      TotalCase{"AboveUpper", "111", true, {}, ""},
                      TotalCase{"NotANumber", "sto", true, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, TotalNormHoursBeforeAComputationNameNoService) {
    phasedCalculation(*this, {40, 60}, 180, 220);
    // The norm hours stay in place and just the lower total is emptied, so it is this empty total
    // that makes the command refuse.
    edit().totalMin = ShownNumber::empty(NumberPattern::GroupedCents);
    boxes.expectMessage(u" Ne može"_s);
    commands.runToolbarCommand(12);
    EXPECT_EQ(lastMessage().text,
              u"Niste odabrali vrstu projekta i/ili stupanj složenosti građevine!"_s);
    EXPECT_EQ(lastMessagePoint(), below(12));
}

TEST_F(CommandsTest, AllPhasesAtNothingLeaveAnEmptyTotalThatAsksNothing) {
    phasedCalculation(*this, {40, 60}, 180, 220);
    for (int i = 0; i < 2; ++i) {
        edit().phases[static_cast<size_t>(i)].ns = ShownNumber::of(0, NumberPattern::General);
    }
    // Hours written directly into the phases don't reach the total until they are summed again. A
    // sum of nothing is shown as an empty label, not as 0, and command 12 then ends without a box.
    session.normHours().sumPhaseNs();
    session.render();
    EXPECT_TRUE(view().lblSumaNs.text.isEmpty());
    commands.runToolbarCommand(12);
    EXPECT_EQ(boxes.boxCount(), 0);
}

// Unlike the cases for the total, a refused answer here lists the phases and amounts expected to
// remain.
struct PhaseCase {
    const char* name;
    const char* answer;
    bool refused;
    std::vector<QString> phases;
    const char* chosenNs;
    const char* chosenAmount;
    bool firstIncluded;
};

class PhaseNormHoursTest : public ::testing::TestWithParam<PhaseCase>, public Desk {};

TEST_P(PhaseNormHoursTest, TakesTheTypedHoursOfOnePhase) {
    const PhaseCase& c = GetParam();
    phasedCalculation(*this, {40, 60}, 180, 220);
    boxes.expectText(u" Unos procijenjenih norma sati"_s, QString::fromUtf8(c.answer));
    if (c.refused) {
        boxes.expectMessage(kBadEntry);
    }
    commands.clickPhaseNs(0);

    const TextRequest& box = lastText();
    // The numbers in the prompt belong to the first phase: 72 and 88 are 40 % of 180 and 220, 80
    // is its chosen share, and 160 is twice that, the highest entry allowed. The proposed 72 is 80
    // less 10 %.
    EXPECT_EQ(box.prompt,
              u"Odustajanje ostavlja postojeće norma sate.\rRačunski norma sati su: 80 iz okvira "
              u"72 - 88. \rŽeljene norma sate unosite kao cijeli broj, bez decimala, u rasponu od "
              u"0 (nema faze) do dvostrukog odabranog iznosa, u ovom slučaju: 160\rNulu uklanjate "
              u"ponovnim odabirom cijene ili kvačicom!\rOgledni primjer unosa broja sati, umanjen "
              u"za oko 10 % je:"_s);
    EXPECT_EQ(box.proposed, u"72"_s);
    EXPECT_EQ((BoxPoint{box.x, box.y}), (BoxPoint{6232, 2460}));
    if (c.refused) {
        EXPECT_EQ(lastMessagePoint(), formMiddle(geometry));
    }
    EXPECT_EQ(phaseNs(*this), c.phases);
    EXPECT_EQ(view().lblSumaNs.text, QString::fromUtf8(c.chosenNs));
    EXPECT_EQ(view().lblOdabir.text, QString::fromUtf8(c.chosenAmount));
    EXPECT_EQ(view().phaseRows[0].chkF.checked, c.firstIncluded);
}

// The typed hours replace those of one phase and the total is their plain sum: 70 and 120 make 190
// hours, or 19.000. Typing 0 also clears the check box of the phase, while 161 is refused as more
// than twice 80.
INSTANTIATE_TEST_SUITE_P(
    Answers, PhaseNormHoursTest,
    ::testing::Values(
        PhaseCase{"Fewer", "70", false, {u"70"_s, u"120"_s}, "190", "19.000,00", true},
        PhaseCase{"Twice", "160", false, {u"160"_s, u"120"_s}, "280", "28.000,00", true},
        PhaseCase{"AboveTwice", "161", true, {u"80"_s, u"120"_s}, "200", "20.000,00", true},
        PhaseCase{"Negative", "-1", true, {u"80"_s, u"120"_s}, "200", "20.000,00", true},
        PhaseCase{"NoneExcludes", "0", false, {u"0"_s, u"120"_s}, "120", "12.000,00", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, PhaseNormHoursNeedAChosenAmount) {
    choose(kBuilding);
    boxes.expectMessage(kNoNormHours);
    commands.clickPhaseNs(0);
    // The click has no toolbar button to place the message under, so the position is measured from
    // the left edge of the phase frame, which the fake window puts at 5100.
    EXPECT_EQ(lastMessagePoint(), (BoxPoint{5100 + 1200, 2100}));
}

} // namespace
} // namespace vesk::testing_support
