/*
 * Drives the dialog that turns a wanted fee into a change of the calculation, built directly on
 * the program's commands while the real main window stands behind it. Fee text goes in through
 * setFeeText, the analysis, the warning and the planned route are read back, and applying changes
 * the session, which the window and the open curves must then show. Since the tests create the
 * dialog themselves, they also have to render the main window after applying.
 */
#include "gui/chart/TargetFeeDialog.h"

#include "LinkedCurvesTest.h"
#include "commands/Commands.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

class TargetFeeTest : public LinkedCurvesTest {
protected:
    // A building design at 1 000 000 kn in category II, the middle variant: 283 Ns, 28 300 kn.
    void priceMiddle() {
        choose(u"mnuAvisoko"_s);
        type(u"txtPV"_s, u"1000000"_s);
        click(u"optK_1"_s);
        click(u"lblOdabir"_s);
    }
};

TEST_F(TargetFeeTest, ShowsWhereTheFeeStandsAndWarnsBelowTheLowest) {
    priceMiddle();
    TargetFeeDialog dialog(m_program->commands(), &window());
    dialog.setFeeText(u"20.000"_s);
    EXPECT_TRUE(
        dialog.analysisText().contains(u"Norma sati po sadašnjoj cijeni (100,00 kn): 200,0"_s))
        << dialog.analysisText().toStdString();
    // 20.000 kn over the 283 chosen Ns is 70,67 kn each; at 100,00 kn each the same fee pays for
    // 200,0 Ns.
    EXPECT_TRUE(
        dialog.analysisText().contains(u"Cijena norma sata za odabranih 283 Ns: 70,67 kn"_s));
    EXPECT_TRUE(dialog.warningText().startsWith(u"UPOZORENJE"_s));
    dialog.setFeeText(u"28.000"_s);
    EXPECT_TRUE(dialog.warningText().isEmpty());
    // Text that is no number must leave the plan without a route.
    dialog.setFeeText(u"nešto"_s);
    EXPECT_EQ(dialog.plan().route, TargetRoute::None);
}

// "Primijeni" goes through the general increase: the window and the curves show the new price.
TEST_F(TargetFeeTest, ApplyingMakesItTheCalculationsPrice) {
    priceMiddle();
    choose(u"mnuDKrivulja"_s);
    CurveChartWindow* curves = linkedCurves(*m_program);
    ASSERT_NE(curves, nullptr);
    TargetFeeDialog dialog(m_program->commands(), &window());
    // The test takes the program's part here: without this connection the session would change but
    // lblMV would keep its old text.
    QObject::connect(&dialog, &TargetFeeDialog::applied,
                     [this] { window().render(session().window()); });
    dialog.setFeeText(u"30000"_s);
    ASSERT_EQ(dialog.plan().route, TargetRoute::GeneralIncrease);
    dialog.apply();
    EXPECT_EQ(m_boxes.boxCount(), 0);
    EXPECT_EQ(find<QLabel>(u"lblMV"_s)->text(), u"Svi norma sati su povišeni za ~ 5,46 %"_s);
    // The amount comes from whole Ns at 100 kn, so it lands near the target; the tolerance of 300
    // kn is worth 3 Ns.
    EXPECT_NEAR(session().state().chosenAmount.orZero(), 30000.0, 300.0);
    ASSERT_TRUE(curves->samples().job);
    EXPECT_EQ(curves->samples().job->chosenNs, session().state().chosenNs.orZero());
}

// The dialog says what "Primijeni" will give; it gives that, and asking again proposes the same.
TEST_F(TargetFeeTest, AnnouncesTheAmountItGivesAndProposesItAgain) {
    priceMiddle();
    QString announced;
    // Rounds two and three start from a calculation already raised by the round before, so an
    // increase added on top of the earlier one would change the announced text.
    for (int round = 0; round < 3; ++round) {
        TargetFeeDialog dialog(m_program->commands(), &window());
        dialog.setFeeText(u"29.000"_s);
        const QString plan = dialog.findChild<QLabel*>(u"lblCiljPrimjena"_s)->text();
        if (round == 0) {
            announced = plan;
        }
        EXPECT_EQ(plan, announced);
        // Without a name findChild takes the first push button it meets, so this relies on
        // "Primijeni" being that button.
        auto* apply = dialog.findChild<QPushButton*>();
        ASSERT_NE(apply, nullptr);
        QTest::mouseClick(apply, Qt::LeftButton);
        window().render(session().window());
        EXPECT_TRUE(plan.endsWith(u"iznos izračuna bit će "_s +
                                  find<QLabel>(u"lblOdabir"_s)->text() + u" kn"_s))
            << plan.toStdString();
    }
}

} // namespace
} // namespace vesk::window_testing
