/*
 * Checks the deviations command from the toolbar button through the dialog to the recomputed norm
 * hours. A script stands in for the user: it picks a preset or types a rate, and confirming
 * computes again with a multiplier of (100 ± rate) / 100, which is back at 1 afterwards. The
 * chosen variant is then applied to the new norm hours and the help is closed. Other tests cover
 * refusals, cancelling, services without deviations, and the tables that map a service code to its
 * help topic and article.
 */
#include "CommandsFixture.h"
#include "commands/DeviationTables.h"
#include "commands/DeviationsLayout.h"

#include <QDir>

namespace vesk::testing_support {
namespace {

const QString kBuilding = u"Arhitekti/Projekti zgrada"_s;
const QString kStructures = u"Građ. inž./Konstrukcije zgrada"_s;
const QString kHelpFile = u"Pravilnici/Odstupanja.chm"_s;

// A building design at 1 000 000 kn in category III (305 to 385 norm hours), the middle
// variant chosen, the deviations help beside the program.
struct DeviationsTest : CommandsTest {
    // The order matters: the command needs a computation and the help file, and the middle variant
    // can only be chosen once there are norm hours. Tests based on CommandsTest skip this and
    // start from an empty desk.
    void SetUp() override {
        supply(kHelpFile);
        compute(kBuilding, u"1000000"_s, 3);
        commands.runToolbarCommand(5);
    }
    // The dialog as the user works it; the multiplier it computed with, as the curves saw it.
    void playDialog(const std::function<void(DeviationsDialog&)>& script) {
        // The script is captured by value because deviations keeps the lambda after this function
        // returns. The multiplier is checked on opening, so a rate left over from an earlier run
        // would show up before the script starts.
        deviations.script = [this, script](DeviationsDialog& dialog) {
            EXPECT_DOUBLE_EQ(state().nsMultiplier, 1.0);
            script(dialog);
        };
        commands.runToolbarCommand(7);
    }
};

TEST_F(DeviationsTest, IdenticalBuildingsReduceByFortyPercent) {
    playDialog([](DeviationsDialog& dialog) {
        EXPECT_EQ(dialog.articleNo(), 49);
        dialog.chooseIdentical();
        EXPECT_EQ(dialog.rateText(), u"40"_s);
        EXPECT_TRUE(dialog.reduceChosen());
        dialog.confirm();
    });
    // The preset for identical buildings names article 14 in place of the service's own article
    // 49.
    EXPECT_EQ(view().lblOdstup.text,
              u"Broj norma sati se temeljem\r\nčlanka br. 14 mijenja za - 40 %"_s);
    // 0.6 times each curve, then rounded: 183.29 and 231.27.
    EXPECT_EQ(state().nsMin, 183.0);
    EXPECT_EQ(state().nsMax, 231);
    // The multiplier counts for one computation. Were it still 0.6 here, the next one would reduce
    // the norm hours without being asked to.
    EXPECT_DOUBLE_EQ(state().nsMultiplier, 1.0);
    // The middle variant is chosen again over the new norm hours.
    EXPECT_EQ(state().selectedVariant, PriceVariant::Middle);
    EXPECT_EQ(view().lblSlijed.text, u"G O T O V O"_s);
    EXPECT_EQ(view().lblSumaNs.text, u"206"_s);
    ASSERT_EQ(help.opened.size(), 1u);
    EXPECT_EQ(help.opened[0].first,
              QDir::toNativeSeparators(QDir(folder.path()).filePath(kHelpFile)));
    EXPECT_EQ(help.opened[0].second, u"1221"_s);
    // The help opened with the dialog is closed once, and its topic is cleared with it.
    EXPECT_EQ(help.closeAllCount, 1);
    EXPECT_TRUE(state().helpTopic.isEmpty());
}

// One rate typed into the dialog with the lower norm hours it must give. For 80 with reduce the
// multiplier is 0.2, and 0.2 × 305.49 = 61.1 is rounded to 61; for 15 without reduce it is 1.15.
struct RateCase {
    const char* name;
    const char* path;
    int category;
    const char* rate;
    bool reduce;
    double nsMin; // after the computation with (100 ± rate) / 100
    const char* note;
};

// Desk as a second base gives each parameter its own window, with no variant chosen, so these
// cases also show that the command needs only a computation.
class DeviationRateTest : public ::testing::TestWithParam<RateCase>, public Desk {};

TEST_P(DeviationRateTest, ComputesOnceWithTheRate) {
    const RateCase& c = GetParam();
    supply(kHelpFile);
    // Paths and notes hold Croatian letters, so they are read as UTF-8.
    compute(QString::fromUtf8(c.path), u"1000000"_s, c.category);
    deviations.script = [&c](DeviationsDialog& dialog) {
        dialog.editRate(QString::fromUtf8(c.rate));
        // A rate raises the norm hours unless reduce is chosen, so the other cases leave the
        // direction alone.
        if (c.reduce) {
            dialog.chooseReduce();
        }
        dialog.confirm();
    };
    commands.runToolbarCommand(7);
    EXPECT_EQ(state().nsMin, c.nsMin);
    EXPECT_DOUBLE_EQ(state().nsMultiplier, 1.0);
    EXPECT_EQ(view().lblOdstup.text, QString::fromUtf8(c.note));
    EXPECT_EQ(boxes.boxCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, DeviationRateTest,
    ::testing::Values(
        RateCase{"ReducedByEighty", "Arhitekti/Projekti zgrada", 3, "80", true, 61.0,
                 "Broj norma sati se temeljem pravilnika,\r\nčlanak br. 49 mijenja za - 80 %"},
        RateCase{"RaisedByFifteen", "Građ. inž./Konstrukcije zgrada", 3, "15", false, 205.0,
                 "Broj norma sati se temeljem pravilnika,\r\nčlanak br. 26 mijenja za 15 %"},
        RateCase{"Nothing", "Arhitekti/Projekti zgrada", 3, "0", false, 305.0,
                 "Broj norma sati se temeljem pravilnika,\r\nčlanak br. 49 mijenja za 0 %"},
        RateCase{"NoArticle", "Građ. inž./Geotehnički elaborat", 3, "10", false, 71.0,
                 "Broj norma sati se temeljem pravilnika,\r\nčlanak br. 0 mijenja za 10 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// The highest rate accepted is 80. At 81 the dialog stays open, empties the field and asks for the
// focus, and the help stays open too; the same dialog then takes 80.
TEST_F(DeviationsTest, ARateAboveEightyIsRefusedInTheOpenDialog) {
    playDialog([this](DeviationsDialog& dialog) {
        dialog.editRate(u"81"_s);
        // Queued before confirm, because the message appears while confirm is still running.
        boxes.expectMessage(kBadEntry);
        dialog.confirm();
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_TRUE(dialog.rateText().isEmpty());
        EXPECT_EQ(dialog.rateFocusRequests(), 1);
        EXPECT_EQ(lastMessagePoint(), (BoxPoint{1335, 1972 + 2100 + 60}));
        EXPECT_EQ(help.closeAllCount, 0);

        dialog.editRate(u"80"_s);
        dialog.chooseReduce();
        dialog.confirm();
        EXPECT_FALSE(dialog.isOpen());
    });
    EXPECT_EQ(state().nsMin, 61.0); // 0.2 × 305.49
    EXPECT_EQ(state().nsMax, 77);
}

TEST_F(DeviationsTest, CancellingChangesNothing) {
    // The whole window is compared, so a note, total or phase row touched by the preset would fail
    // the test even though the dialog was cancelled.
    const WindowModel before = view();
    playDialog([](DeviationsDialog& dialog) {
        dialog.chooseIdentical();
        dialog.cancel();
    });
    EXPECT_EQ(view(), before);
    EXPECT_DOUBLE_EQ(state().nsMultiplier, 1.0);
    EXPECT_EQ(help.closeAllCount, 1);
    EXPECT_TRUE(state().helpTopic.isEmpty());
}

// A phase's typed norm hours give way to the chosen variant's, as after a confirmed dialog.
TEST_F(DeviationsTest, CancellingChoosesTheVariantAgain) {
    const WindowModel middle = view();
    boxes.expectText(u" Unos procijenjenih norma sati"_s, u"5"_s);
    commands.clickPhaseNs(0);
    // Makes sure the typed 5 hours really changed the total; otherwise the comparisons after the
    // dialog would prove nothing.
    ASSERT_NE(view().lblSumaNs.text, middle.lblSumaNs.text);
    playDialog([](DeviationsDialog& dialog) { dialog.cancel(); });
    EXPECT_EQ(view().lblSumaNs.text, middle.lblSumaNs.text);
    EXPECT_EQ(view().lblOdabir.text, middle.lblOdabir.text);
    for (size_t i = 0; i < middle.phaseRows.size(); ++i) {
        EXPECT_EQ(view().phaseRows[i].lblNs.text, middle.phaseRows[i].lblNs.text) << i;
        EXPECT_EQ(view().phaseRows[i].lblO.text, middle.phaseRows[i].lblO.text) << i;
    }
}

TEST_F(DeviationsTest, AnEmptyRateCancels) {
    const WindowModel before = view();
    playDialog([](DeviationsDialog& dialog) { dialog.confirm(); });
    EXPECT_EQ(view(), before);
}

TEST_F(DeviationsTest, WithoutAChosenVariantTheTotalsShowTheNewNormHours) {
    // Going to category II and back to III computes the same norm hours again but drops the middle
    // variant chosen in SetUp.
    session.options().categoryClicked(Category::II);
    session.options().categoryClicked(Category::III);
    ASSERT_EQ(state().selectedVariant, PriceVariant::None);
    playDialog([](DeviationsDialog& dialog) {
        dialog.chooseIdentical();
        dialog.confirm();
    });
    EXPECT_EQ(state().selectedVariant, PriceVariant::None);
    // The totals are the new norm hours at 100 kn an hour: 183 × 100 and 231 × 100. With no
    // variant chosen the chosen amount stays at 0.
    EXPECT_EQ(view().lblSumamin.text, u"18.300,00"_s);
    EXPECT_EQ(view().lblSumamax.text, u"23.100,00"_s);
    EXPECT_EQ(view().lblOdabir.text, u"0"_s);
}

TEST_F(DeviationsTest, FamilyHousesKeepTheArticleAndReduceByThirty) {
    playDialog([](DeviationsDialog& dialog) {
        dialog.chooseFamilyHouses();
        EXPECT_EQ(dialog.rateText(), u"30"_s);
        EXPECT_TRUE(dialog.reduceChosen());
        EXPECT_EQ(dialog.reasonText(),
                  u"Broj norma sati se temeljem pravilnika,\r\nčlanak br. 49 mijenja"_s);
        // Family houses set the rate and direction but leave the article as they find it, so after
        // identical buildings the text still names article 14.
        dialog.chooseIdentical();
        dialog.chooseFamilyHouses();
        EXPECT_FALSE(dialog.identicalChosen());
        EXPECT_EQ(dialog.reasonText(),
                  u"Broj norma sati se temeljem pravilnika,\r\nčlanak br. 14 mijenja"_s);
        dialog.cancel();
    });
}

TEST_F(CommandsTest, ElectricalDesignOffersNoFamilyHouses) {
    supply(kHelpFile);
    compute(u"El. inž./E. instalacije u građevinama"_s, u"370000"_s, 1);
    deviations.script = [](DeviationsDialog& dialog) {
        EXPECT_EQ(dialog.articleNo(), 27);
        EXPECT_FALSE(dialog.familyHousesEnabled());
        // Choosing a disabled option must have no effect: neither the mark nor the rate of 30 may
        // appear.
        dialog.chooseFamilyHouses();
        EXPECT_FALSE(dialog.familyHousesChosen());
        EXPECT_TRUE(dialog.rateText().isEmpty());
        dialog.editRate(u"20"_s);
        dialog.chooseReduce();
        dialog.confirm();
    };
    commands.runToolbarCommand(7);
    EXPECT_EQ(help.opened.at(0).second, u"1250"_s);
    // The fee takes the multiplier: round(370 000 × 0.8 × 7.64 %) spread over the phases.
    EXPECT_EQ(view().lblOdabir.text, u"22.614,00"_s);
}

TEST_F(CommandsTest, DeviationsNeedAComputationAndTheirHelpFile) {
    // The checks run in order. Without norm hours the message appears below the button; with them,
    // a missing help file is reported in the middle of the form and the dialog is not run.
    choose(kBuilding);
    boxes.expectMessage(kNoNormHours);
    commands.runToolbarCommand(7);
    EXPECT_EQ(lastMessagePoint(), below(7));

    compute(kBuilding, u"1000000"_s, 3);
    boxes.expectMessage(kFileMissing);
    commands.runToolbarCommand(7);
    EXPECT_EQ(lastMessagePoint(), formMiddle(geometry));
    EXPECT_EQ(deviations.runs, 0);
    // The topic is set before the file is looked for, so it remains after the failure.
    EXPECT_EQ(state().helpTopic, u"1221"_s);
}

TEST_F(CommandsTest, PlansAndSupervisionHaveNoDeviations) {
    supply(kHelpFile);
    compute(u"Prost. plan/GUP"_s, u"20000"_s);
    // For these services the button does nothing at all, not even show a message, although both
    // have been computed and the help file is there.
    commands.runToolbarCommand(7);
    choose(u"Nadzor i savjet/Nadzor/zgrada"_s);
    type(u"1000000"_s);
    session.options().categoryClicked(Category::III);
    commands.runToolbarCommand(7);
    EXPECT_EQ(deviations.runs, 0);
    EXPECT_EQ(boxes.boxCount(), 0);
}

TEST_F(DeviationsTest, TheDialogOpensOverTheWindowAndFiltersItsRate) {
    playDialog([](DeviationsDialog& dialog) {
        EXPECT_EQ(dialog.place(), (BoxPoint{1200, 2160}));
        EXPECT_EQ(dialog.reasonText(),
                  u"Broj norma sati se temeljem pravilnika,\r\nčlanak br. 49 mijenja"_s);
        // Backspace has to pass as well as the digits, or a typed rate could not be corrected.
        // Enter is not a rate key.
        for (const QChar key : u"0123456789\b"_s) {
            EXPECT_TRUE(DeviationsDialog::acceptsRateKey(key));
        }
        for (const QChar key : u"-+,. a%\r"_s) {
            EXPECT_FALSE(DeviationsDialog::acceptsRateKey(key));
        }
        // Text that arrives as a whole bypasses the key filter, so editRate strips it again:
        // "4a0%" becomes "40".
        dialog.editRate(u"4a0%"_s);
        EXPECT_EQ(dialog.rateText(), u"40"_s);
        dialog.cancel();
    });
    EXPECT_EQ(deviationsLook().caption, u"  Odstupanja i primjedbe"_s);
}

// A service may have a help topic and still no article, which is then 0. Without a topic the
// optional is empty, and that differs from an empty text.
struct TopicCase {
    const char* code;
    std::optional<const char*> topic;
    int article;
};

class DeviationTablesTest : public ::testing::TestWithParam<TopicCase> {};

TEST_P(DeviationTablesTest, NameTheServicesTopicAndArticle) {
    const TopicCase& c = GetParam();
    const auto topic = deviationHelpTopic(QString::fromLatin1(c.code));
    EXPECT_EQ(topic.has_value(), c.topic.has_value());
    if (topic && c.topic) {
        EXPECT_EQ(*topic, QString::fromLatin1(*c.topic));
    }
    EXPECT_EQ(deviationArticle(QString::fromLatin1(c.code)), c.article);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DeviationTablesTest,
    ::testing::Values(TopicCase{"Avisoko", "1221", 49}, TopicCase{"Gvoda", "1260", 43},
                      TopicCase{"Takust", "1221", 0}, TopicCase{"GNhidro", "1239", 91},
                      TopicCase{"Einst", "1250", 27}, TopicCase{"Gtlo", std::nullopt, 0},
                      TopicCase{"avisoko", std::nullopt, 0}));

} // namespace
} // namespace vesk::testing_support
