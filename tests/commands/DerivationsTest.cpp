/*
 * Runs single user actions on a Desk and checks that each derives the window model exactly once. A
 * Flow splits into a setup, which is not counted, and an action, whose derivations are measured as
 * a difference, so entry points that call one another have to share one derivation. The window
 * must then equal what windowOf gives for the state. A second test reads the window from inside
 * the deviations dialog, where it must already agree with the state computed so far.
 */
#include "CommandsFixture.h"
#include "model/ShowResults.h"

// One user action derives the window model once, however deeply its entry points call one
// another: a menu entry that opens a panel first, a button pressed from a menu, a dialog that
// computes and chooses the variant again.
namespace vesk::testing_support {
namespace {

const QString kBuilding = u"Arhitekti/Projekti zgrada"_s;
const QString kConsulting = u"Nadzor i savjet/Savjetovanje/Arhitekti"_s;
const QString kPlan = u"Prost. plan/UPU naselja"_s;

// The setup may derive as often as it needs to, because only what action adds is measured. Box
// answers and dialog scripts are queued in the setup, since they are asked for while the action is
// running.
struct Flow {
    const char* name;
    std::function<void(Desk&)> before;
    std::function<void(Desk&)> action;
};

const std::vector<Flow>& flows() {
    static const std::vector<Flow> kFlows{
        {"a typed digit", [](Desk& d) { d.choose(kBuilding); },
         [](Desk& d) { d.session.input().editInput(u"1"_s); }},
        {"a category computes",
         [](Desk& d) {
             d.choose(kBuilding);
             d.type(u"1000000"_s);
         },
         [](Desk& d) { d.session.options().categoryClicked(Category::III); }},
        {"a disabled category", [](Desk& d) { d.choose(kBuilding); },
         [](Desk& d) { d.session.options().categoryClicked(Category::VI); }},
        {"a supervision kind from the menu, its panel opened first", [](Desk&) {},
         [](Desk& d) { d.session.selection().chooseMenuEntry(u"Nadzor i savjet/Nadzor/zgrada"); }},
        {"a design after a conversion asks whether to go on in kuna",
         [](Desk& d) {
             d.compute(kBuilding, u"1000000"_s, 3);
             d.commands.runToolbarCommand(ToolbarButton::Middle);
             d.commands.runToolbarCommand(ToolbarButton::ToEuro);
             // The question comes up only in the action, when another design is chosen over a
             // calculation converted to euro, so its answer is queued last.
             d.boxes.expectMessage(u" Promjena valute"_s, 0);
         },
         [](Desk& d) { d.choose(kBuilding); }},
        {"the compute button pressed from the menu",
         [](Desk& d) {
             d.choose(kConsulting);
             d.type(u"1000000"_s);
         },
         [](Desk& d) { d.commands.runMenuCommand(MenuCommand::Services); }},
        {"Enter computes a plan",
         [](Desk& d) {
             d.choose(kPlan);
             d.type(u"10000"_s);
         },
         [](Desk& d) { d.session.computation().enterPressed(); }},
        {"a rate chosen from the menu resets the selection",
         [](Desk& d) { d.boxes.expectText(u" Unos novog tečaja"_s, u"7,545"_s); },
         [](Desk& d) { d.commands.runMenuCommand(MenuCommand::ChooseCurrency); }},
        {"a general decrease undoes the last one first",
         [](Desk& d) {
             d.compute(kBuilding, u"1000000"_s, 3);
             d.commands.runToolbarCommand(ToolbarButton::Middle);
             d.boxes.expectText(u" Unos stope umanjenja norma sati svih faza"_s, u"8"_s);
         },
         [](Desk& d) { d.commands.runToolbarCommand(ToolbarButton::GeneralDecrease); }},
        {"the deviations dialog computes and chooses the variant again",
         [](Desk& d) {
             // Without this file the deviations button ends in a message and the dialog never runs
             // its script.
             d.supply(u"Pravilnici/Odstupanja.chm"_s);
             d.compute(kBuilding, u"1000000"_s, 3);
             d.commands.runToolbarCommand(ToolbarButton::Middle);
             d.deviations.script = [](DeviationsDialog& dialog) {
                 dialog.chooseIdentical();
                 dialog.confirm();
             };
         },
         [](Desk& d) { d.commands.runToolbarCommand(ToolbarButton::Deviations); }},
    };
    return kFlows;
}

TEST(Derivations, OneUserActionDerivesTheWindowOnce) {
    for (const Flow& flow : flows()) {
        SCOPED_TRACE(flow.name);
        // A new desk for each flow keeps queued answers and the chosen currency from reaching the
        // next one.
        Desk desk;
        flow.before(desk);
        const int before = StateEditor::derivations(desk.session);
        flow.action(desk);
        EXPECT_EQ(StateEditor::derivations(desk.session) - before, 1);
        EXPECT_TRUE(desk.boxes.allAnswered());
        // The count alone would accept a single derivation made too early; this comparison catches
        // a window that lags behind the state.
        EXPECT_TRUE(desk.view() == windowOf(desk.state()));
    }
}

// The dialog, shown halfway through the deviations button, sees the window its computation left.
TEST(Derivations, AWindowReadHalfwayThroughAnActionIsTheStateSoFar) {
    Desk desk;
    desk.supply(u"Pravilnici/Odstupanja.chm"_s);
    desk.compute(kBuilding, u"1000000"_s, 3);
    desk.commands.runToolbarCommand(ToolbarButton::Middle);
    const QString lowerTotalBefore = desk.view().lblSumamin.text;
    // Stays empty if the dialog never opens, which the assertion after the command turns into a
    // failure before the value is read.
    std::optional<WindowModel> inTheDialog;
    desk.deviations.script = [&](DeviationsDialog& dialog) {
        dialog.chooseIdentical();
        dialog.confirm();
        // A copy, because the button goes on after the dialog closes and chooses the variant
        // again, which changes the window once more.
        inTheDialog = desk.view();
        EXPECT_TRUE(*inTheDialog == windowOf(desk.state()));
    };
    desk.commands.runToolbarCommand(ToolbarButton::Deviations);
    ASSERT_TRUE(inTheDialog);
    EXPECT_NE(inTheDialog->lblSumamin.text, lowerTotalBefore);
}

} // namespace
} // namespace vesk::testing_support
