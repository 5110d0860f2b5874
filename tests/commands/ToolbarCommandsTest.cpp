#include "CommandsFixture.h"
#include "model/DesignGeometry.h"

#include <QDir>

namespace vesk::testing_support {
namespace {

const QString kBuilding = u"Arhitekti/Projekti zgrada"_s;
const QString kConsulting = u"Nadzor i savjet/Savjetovanje/Arhitekti"_s;
const QString kElectricalConsulting = u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s;
const QString kElectricalDesign = u"El. inž./E. instalacije u građevinama"_s;
const QString kGeneralPlan = u"Prost. plan/GUP"_s;

TEST_F(CommandsTest, AnIndexOutsideTheToolbarDoesNothing) {
    compute(kBuilding, u"1000000"_s, 3);
    const WindowModel before = view();
    // The highest index used in these tests is 25, which closes the window, so 26 is the first
    // beyond it.
    for (const int index : {-1, 26, 100}) {
        commands.runToolbarCommand(index);
    }
    EXPECT_EQ(view(), before);
    EXPECT_EQ(boxes.boxCount(), 0);
}

struct RangeCase {
    const char* value;
    bool refused;
};

class ComputeRangeTest : public ::testing::TestWithParam<RangeCase>, public Desk {};

TEST_P(ComputeRangeTest, BothBoundsComputeOneBeyondRefuses) {
    const RangeCase& c = GetParam();
    if (c.refused) {
        boxes.expectMessage(u" Unos izvan granice"_s);
    }
    compute(kConsulting, QString::fromLatin1(c.value));
    // The result and the price panel must agree: a refused value leaves no total behind and shows
    // no panel.
    EXPECT_EQ(state().totalMin.value.has_value(), !c.refused);
    EXPECT_EQ(view().picCijena.shown, !c.refused);
    if (c.refused) {
        const DesignGeometry design;
        EXPECT_EQ(lastMessagePoint(), (BoxPoint{design.inputFrameLeft() + design.windowLeft(),
                                                design.nameBoxTop() + design.windowTop()}));
    }
}

// Both limits belong to the range: 150 000 and 370 000 000 compute, and one unit outside either is
// refused.
INSTANTIATE_TEST_SUITE_P(Consulting, ComputeRangeTest,
                         ::testing::Values(RangeCase{"150000", false}, RangeCase{"149999", true},
                                           RangeCase{"370000000", false},
                                           RangeCase{"370000001", true}));

// For a design button 0 waits, because the category click computes. A general plan needs no
// category, and once its variant is chosen and nothing is left to do, button 0 must not throw that
// choice away.
TEST_F(CommandsTest, ComputeWaitsForTheCategoryOrForTheNextStep) {
    choose(kBuilding);
    type(u"1000000"_s);
    commands.runToolbarCommand(0);
    EXPECT_FALSE(state().totalMin.value.has_value()) << "a category click computes a design";

    compute(kGeneralPlan, u"20000"_s);
    ASSERT_TRUE(state().totalMin.value.has_value());
    EXPECT_EQ(stepPrompt(state().step), u"Odaberite broj Ns (min - sred - max)"_s);
    commands.runToolbarCommand(4);
    ASSERT_EQ(stepPrompt(state().step), u"G O T O V O"_s);
    const WindowModel chosen = view();
    commands.runToolbarCommand(0);
    EXPECT_EQ(view(), chosen);
}

TEST_F(CommandsTest, VariantsRefuseUnderTheirButtonBeforeAnyNormHours) {
    // The value is typed but no category is clicked, so there are no norm hours to choose from.
    // Each button refuses in a box below itself and leaves no variant selected.
    choose(kBuilding);
    type(u"1000000"_s);
    for (const int button : {4, 5, 6}) {
        boxes.expectMessage(kNoNormHours);
        commands.runToolbarCommand(button);
        EXPECT_EQ(lastMessagePoint(), below(button)) << button;
    }
    EXPECT_EQ(state().selectedVariant, PriceVariant::None);
}

TEST_F(CommandsTest, VariantButtonsChooseTheirVariant) {
    compute(kBuilding, u"1000000"_s, 3);
    commands.runToolbarCommand(4);
    EXPECT_EQ(state().selectedVariant, PriceVariant::Lowest);
    EXPECT_EQ(view().lblSumaNs.text, u"305"_s);
    commands.runToolbarCommand(6);
    EXPECT_EQ(state().selectedVariant, PriceVariant::Highest);
    EXPECT_EQ(view().lblSumaNs.text, u"385"_s);
    commands.runToolbarCommand(5);
    EXPECT_EQ(state().selectedVariant, PriceVariant::Middle);
    EXPECT_EQ(boxes.boxCount(), 0);
}

TEST_F(CommandsTest, NoLowerNormHoursStillAllowTheMiddleVariant) {
    compute(kBuilding, u"1000000"_s, 3);
    edit().nsMin = 0.0;
    boxes.expectMessage(kNoNormHours);
    commands.runToolbarCommand(4);
    EXPECT_EQ(state().selectedVariant, PriceVariant::None);
    commands.runToolbarCommand(5);
    EXPECT_EQ(state().selectedVariant, PriceVariant::Middle);
}

// After "Čišćenje računa" the norm hours stay but the price strip is hidden: the lowest
// variant refuses, the middle and highest ones pass their buttons' rule and choose nothing.
TEST_F(CommandsTest, AClearedCalculationRefusesOnlyTheLowestVariant) {
    compute(kBuilding, u"1000000"_s, 3);
    commands.runToolbarCommand(11);
    const WindowModel cleared = view();
    boxes.expectMessage(kNoNormHours);
    commands.runToolbarCommand(4);
    commands.runToolbarCommand(5);
    commands.runToolbarCommand(6);
    EXPECT_EQ(boxes.boxCount(), 1);
    EXPECT_EQ(view(), cleared);
}

// Electrical supervision computes no norm hours: in a run that never computed any, the
// middle variant refuses; after another service's norm hours it chooses nothing.
TEST_F(CommandsTest, TheMiddleVariantWantsNormHoursComputedOnceInTheRun) {
    compute(u"Nadzor i savjet/Nadzor/elektro. inž. radova"_s, u"500000"_s);
    ASSERT_EQ(view().lblOdabir.text, u"13.200,00"_s);
    const WindowModel priced = view();
    boxes.expectMessage(kNoNormHours);
    commands.runToolbarCommand(5);
    EXPECT_EQ(lastMessagePoint(), below(5));
    EXPECT_EQ(view(), priced);

    compute(kBuilding, u"1000000"_s, 3);
    compute(u"Nadzor i savjet/Nadzor/elektro. inž. radova"_s, u"500000"_s);
    const WindowModel pricedAfterNormHours = view();
    commands.runToolbarCommand(5);
    EXPECT_EQ(view(), pricedAfterNormHours);
    EXPECT_EQ(boxes.boxCount(), 1);
}

// These two services are priced as a percentage and have no norm hour variants, so the buttons are
// ignored without the refusal box a design would show.
TEST_F(CommandsTest, PercentageServicesIgnoreTheVariantButtonsSilently) {
    for (const auto& [path, category] :
         {std::pair{kElectricalConsulting, 0}, std::pair{kElectricalDesign, 1}}) {
        compute(path, u"1000000"_s, category);
        const WindowModel before = view();
        for (const int button : {4, 5, 6}) {
            commands.runToolbarCommand(button);
        }
        EXPECT_EQ(view(), before) << path.toStdString();
    }
    EXPECT_EQ(boxes.boxCount(), 0);
}

TEST_F(CommandsTest, ClearingEmptiesTheResultsAndTheCategoryButKeepsTheValue) {
    compute(kBuilding, u"1000000"_s, 3);
    commands.runToolbarCommand(5);
    edit().adjustmentNote = u"Svi norma sati su umanjeni za ~ 10 %"_s;
    edit().adjustmentNoteShown = true;
    commands.runToolbarCommand(11);
    EXPECT_FALSE(state().totalMin.value.has_value());
    EXPECT_EQ(view().lblOdabir.text, u"0"_s);
    EXPECT_EQ(state().category, std::nullopt);
    EXPECT_FALSE(view().optK[2].checked);
    EXPECT_TRUE(view().lblMV.text.isEmpty());
    EXPECT_FALSE(view().lblMV.shown);
    EXPECT_EQ(view().lblSlijed.text, u"Unesite PV pa stupanj složenosti"_s);
    EXPECT_EQ(view().txtPV.text, u"1.000.000"_s);

    session.options().categoryClicked(Category::III);
    EXPECT_EQ(view().lblSumamin.text, u"30.500,00"_s);
}

// Consulting has no phase frame, so button 11 leaves even its computed result standing.
TEST_F(CommandsTest, ClearingDoesNothingWithoutThePhaseFrame) {
    compute(kConsulting, u"500000"_s);
    const WindowModel before = view();
    commands.runToolbarCommand(11);
    EXPECT_EQ(view(), before);
}

// One press of a program button: the files supplied beforehand, whether the desktop manages to
// start a program, and the name expected to start.
struct ProgramCase {
    const char* name;
    int button;
    std::vector<const char*> files;
    bool starts;
    const char* started; // nullptr: file missing
};

class AuxiliaryProgramTest : public ::testing::TestWithParam<ProgramCase>, public Desk {};

TEST_P(AuxiliaryProgramTest, StartsTheFirstFileOfItsPrefix) {
    const ProgramCase& c = GetParam();
    for (const char* file : c.files) {
        supply(QString::fromUtf8(file));
    }
    // A folder named with the prefix sorts ahead of Ipv1.exe, so a search that did not leave
    // folders out would pick it.
    QDir(folder.path()).mkdir(u"Ipv0-folder"_s);
    desktop.starts = c.starts;
    if (c.started == nullptr) {
        boxes.expectMessage(kFileMissing);
    }
    commands.runToolbarCommand(c.button);
    if (c.started == nullptr) {
        EXPECT_EQ(lastMessagePoint(), below(c.button));
        EXPECT_EQ(lastMessage().text, u"Tražena datoteka nije nađena!"_s);
        return;
    }
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0], QDir(folder.path()).filePath(QString::fromUtf8(c.started)));
}

// The name decides, not the order of supply: Ipv1.exe wins over Ipv2.exe although it is supplied
// later. xIpv.exe contains the prefix but does not begin with it. A program that is found but
// fails to start is reported like a missing file.
INSTANTIATE_TEST_SUITE_P(
    Programs, AuxiliaryProgramTest,
    ::testing::Values(
        ProgramCase{"FirstByName", 20, {"Ipv2.exe", "Ipv1.exe", "Cns.exe"}, true, "Ipv1.exe"},
        ProgramCase{
            "NormHourPrice", 21, {"Ipv1.exe", "Cns - cijena.exe"}, true, "Cns - cijena.exe"},
        ProgramCase{"OnlyThePrefixCounts", 20, {"Cns.exe", "xIpv.exe"}, true, nullptr},
        ProgramCase{"NotStarted", 21, {"Cns.exe"}, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, EnlargingGrowsByThirtyPercentWhileThereIsRoom) {
    commands.runToolbarCommand(22);
    commands.runToolbarCommand(22);
    ASSERT_EQ(window.widths.size(), 2u);
    // The base width is 11 265, and 11 265 * 1.3 = 14 644.5. Another step would need about 19 038,
    // for which there is no room, so the second press falls back to the base.
    EXPECT_DOUBLE_EQ(window.widths[0], 14644.5);
    EXPECT_DOUBLE_EQ(window.widths[1], 11265.0);
    EXPECT_EQ(window.regionRestores, 0);

    // The region is restored for a flat window; the two presses before left the count at 0.
    window.flat = true;
    commands.runToolbarCommand(22);
    EXPECT_EQ(window.regionRestores, 1);
}

TEST_F(CommandsTest, HelpFilesOpenAtTheirDefaultPage) {
    supply(u"Pravilnici/Pravilnici.chm"_s);
    supply(u"Vesk.chm"_s);
    commands.runToolbarCommand(23);
    commands.runToolbarCommand(24);
    ASSERT_EQ(help.opened.size(), 2u);
    EXPECT_EQ(
        help.opened[0].first,
        QDir::toNativeSeparators(QDir(folder.path()).filePath(u"Pravilnici/Pravilnici.chm"_s)));
    EXPECT_EQ(help.opened[1].first,
              QDir::toNativeSeparators(QDir(folder.path()).filePath(u"Vesk.chm"_s)));
    EXPECT_TRUE(help.opened[0].second.isEmpty());
    EXPECT_EQ(boxes.boxCount(), 0);
}

TEST_F(CommandsTest, AMissingOrUnviewableHelpFileIsReportedAtTheWindowsTop) {
    // Two different failures open their box in the same place: first the file does not exist, then
    // it exists but cannot be shown. Neither box goes below its button.
    boxes.expectMessage(kFileMissing);
    commands.runToolbarCommand(23);
    EXPECT_EQ(lastMessagePoint(), (BoxPoint{7510, 2100}));
    EXPECT_EQ(lastMessage().text, u"Tražena datoteka nije nađena!"_s);

    supply(u"Vesk.chm"_s);
    help.opens = false;
    boxes.expectMessage(u" Nema programa za uvid"_s);
    commands.runToolbarCommand(24);
    EXPECT_EQ(lastMessagePoint(), (BoxPoint{7510, 2100}));
    EXPECT_TRUE(lastMessage().text.contains(u"datoteke vrste .chm"_s));
}

TEST_F(CommandsTest, ExitClosesTheWindow) {
    commands.runToolbarCommand(25);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::Exit));
    EXPECT_EQ(window.closes, 2);
}

TEST_F(CommandsTest, MenuTwinsPressTheirButtons) {
    choose(kConsulting);
    type(u"500000"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::Services));
    EXPECT_TRUE(state().totalMin.value.has_value());

    // The view buttons count as pressed while their command runs.
    for (const auto& [item, button] :
         {std::pair{MenuCommand::ViewReport, 14}, std::pair{MenuCommand::ViewOffer, 16}}) {
        boxes.expectMessage(u" Datoteka nije za uvid"_s);
        EXPECT_TRUE(commands.runMenuCommand(item));
        EXPECT_EQ(lastMessagePoint(), below(button));
    }
    for (const MenuCommand item : {MenuCommand::StoreReport, MenuCommand::CreateOffer}) {
        boxes.expectMessage(kNoNormHours);
        EXPECT_TRUE(commands.runMenuCommand(item));
        EXPECT_EQ(lastMessagePoint(), below(13));
    }
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::CloseOffer)); // no offer open: nothing
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::PrintCalculation));
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::PrintWindowPicture));
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::StoreWindowPicture));
    commands.runToolbarCommand(19);
    EXPECT_EQ(print.prints, 1);
    EXPECT_EQ(print.snapshots, (std::vector<bool>{false, true, false}));

    supply(u"Ipv.exe"_s);
    supply(u"Cns.exe"_s);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::BudgetProgram));
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::HourPriceProgram));
    EXPECT_EQ(desktop.started.size(), 2);
    boxes.expectMessage(kFileMissing);
    EXPECT_TRUE(commands.runMenuCommand(MenuCommand::Manual));

    EXPECT_FALSE(commands.runMenuCommand(MenuCommand::About)) << "the window's own";
    EXPECT_FALSE(session.boxes().pressedButton().has_value());
}

TEST_F(CommandsTest, StoredReportIsTheOneTheViewButtonOpens) {
    compute(kBuilding, u"1000000"_s, 3);
    commands.runToolbarCommand(5);
    commands.runToolbarCommand(13);
    const QString stored = commands.documentButtons().documents().lastDocumentPath;
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(QFileInfo(stored).isFile());
    EXPECT_EQ(QFileInfo(stored).dir().dirName(), u"Ispisi"_s);
    commands.runToolbarCommand(14);
    EXPECT_EQ(desktop.opened, QStringList{stored});
}

TEST_F(CommandsTest, TheCurrencyButtonHidesTheSupervisionPanelFirst) {
    choose(u"Nadzor i savjet/Nadzor/zgrada"_s);
    ASSERT_TRUE(view().picNdzr.shown);
    // The rate box is cancelled, so it is the button itself that hides the panel and not an
    // accepted rate.
    boxes.expectText(u" Unos novog tečaja"_s, std::nullopt);
    commands.runToolbarCommand(3);
    EXPECT_FALSE(view().picNdzr.shown);
}

} // namespace
} // namespace vesk::testing_support
