/*
 * Drives the main window by menu choices, typed values and clicks, and checks the labels against
 * fixed figures and against the session's window model and state. The usual path is to choose a
 * service, type the value, pick a category and then take one of the amounts; the phases can be
 * switched only after that. Other tests leave this path with a value that is refused, with Enter
 * in place of a category, and through the supervision panel.
 */
#include "WindowFixture.h"
#include "session/CalcSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

class CalculationTest : public WindowTest {
protected:
    QString text(const QString& label) { return find<QLabel>(label)->text(); }
    // isVisible() is also false when a containing element is hidden, but it stays true for an
    // element that is merely covered by another. It therefore tells what is shown or hidden, not
    // what lies on top.
    bool shown(const QString& element) { return find<QWidget>(element)->isVisible(); }
    // Reads the colour group that fits the element's present state, so a disabled element gives
    // its disabled colour.
    QColor colour(const QString& element, QPalette::ColorRole role) {
        return find<QWidget>(element)->palette().color(role);
    }
};

TEST_F(CalculationTest, ABuildingDesignFromTheMenuToTheMiddleAmount) {
    choose(u"mnuAvisoko"_s);
    EXPECT_EQ(text(u"lblProjekt"_s), u"ARHITEKTONSKI PROJEKT ZGRADE"_s);
    EXPECT_EQ(text(u"lblSlijed"_s), u"Unesite PV pa stupanj složenosti"_s);
    // The label is compared with the session's model, so the check is that the model reaches the
    // screen, whatever the wording.
    EXPECT_EQ(text(u"lblPv"_s), session().window().lblPv.text);
    EXPECT_EQ(text(u"lblOkvir"_s), session().window().lblOkvir.text);
    EXPECT_FALSE(text(u"lblOkvir"_s).isEmpty());
    EXPECT_TRUE(shown(u"fraPV"_s));
    EXPECT_TRUE(shown(u"fraKat"_s));
    EXPECT_TRUE(shown(u"fraFaze"_s));
    EXPECT_FALSE(shown(u"fraMjerilo"_s));
    EXPECT_FALSE(shown(u"picCijena"_s));
    EXPECT_FALSE(shown(u"fraMaskaFaza"_s));
    for (int k = 0; k < 5; ++k) {
        const auto* option = find<QRadioButton>(u"optK_%1"_s.arg(k));
        EXPECT_TRUE(option->isVisible() && option->isEnabled() && !option->isChecked()) << k;
    }
    EXPECT_FALSE(shown(u"optK_5"_s));
    EXPECT_EQ(text(u"lblnf_0"_s), session().state().phases[0].name);
    EXPECT_EQ(text(u"lblF_0"_s), u"3"_s);
    EXPECT_EQ(text(u"lblF_7"_s), u"8"_s);

    // Until a result exists the phases take no click.
    click(u"chkF_0"_s);
    EXPECT_TRUE(find<QCheckBox>(u"chkF_0"_s)->isChecked());
    EXPECT_TRUE(session().state().phases[0].enabled);

    type(u"txtPV"_s, u"15x00000"_s); // the letter is dropped
    // Seven digits remain and gain two separators, which makes nine characters and puts the caret
    // at 9, behind the last one.
    EXPECT_EQ(find<QLineEdit>(u"txtPV"_s)->text(), u"1.500.000"_s);
    EXPECT_EQ(find<QLineEdit>(u"txtPV"_s)->cursorPosition(), 9);

    click(u"optK_1"_s);
    EXPECT_TRUE(find<QRadioButton>(u"optK_1"_s)->isChecked());
    EXPECT_FALSE(find<QRadioButton>(u"optK_0"_s)->isChecked());
    EXPECT_TRUE(shown(u"picCijena"_s));
    EXPECT_EQ(text(u"lblSumamin"_s), u"36.900,00"_s);
    EXPECT_EQ(text(u"lblSumamax"_s), u"42.900,00"_s);
    // Phase 0 carries 3 percent, and 3 percent of the lowest amount 36.900 is 1.107.
    EXPECT_EQ(text(u"lblFc_0"_s), u"1.107,00"_s);
    EXPECT_FALSE(shown(u"lblOdnos"_s));

    // The middle of 36.900 and 42.900 is 39.900, yet the chosen amount is 40.000, which is 400
    // norm hours at 100. Phase 0 then gets 3 percent of the 400, so 12 hours or 1.200,00, and the
    // ratio is 40.000 / 1.500.000 = 2,67 %.
    click(u"lblOdabir"_s);
    EXPECT_EQ(text(u"lblSlijed"_s), u"G O T O V O"_s);
    EXPECT_EQ(text(u"lblOdabir"_s), u"40.000,00"_s);
    EXPECT_EQ(text(u"lblSumaNs"_s), u"400"_s);
    EXPECT_EQ(text(u"lblNs_0"_s), u"12"_s);
    EXPECT_EQ(text(u"lblO_0"_s), u"1.200,00"_s);
    EXPECT_EQ(colour(u"lblOdabir"_s, QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(colour(u"lblOdabir"_s, QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(colour(u"lblSumamin"_s, QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_TRUE(shown(u"lblOdnos"_s));
    EXPECT_EQ(text(u"lblOdnos"_s), u"To je\n2,67 %\nod PV"_s);

    // Now the phases take clicks: leaving out the last one lowers the chosen amount.
    click(u"chkF_7"_s);
    EXPECT_FALSE(find<QCheckBox>(u"chkF_7"_s)->isChecked());
    EXPECT_FALSE(session().state().phases[7].enabled);
    EXPECT_NE(text(u"lblOdabir"_s), u"40.000,00"_s);
    EXPECT_EQ(text(u"lblOdabir"_s), session().window().lblOdabir.text);
    EXPECT_EQ(m_boxes.boxCount(), 0);
}

TEST_F(CalculationTest, AValueBelowTheRangeIsRefusedBesideTheInput) {
    choose(u"mnuAvisoko"_s);
    type(u"txtPV"_s, u"1000"_s);
    m_boxes.expectMessage(u" Unos izvan granice"_s);
    click(u"optK_0"_s);
    ASSERT_EQ(m_boxes.messages().size(), 1u);
    const BoxRequest& box = m_boxes.messages().front();
    const QRect frame = window().frameGeometry();
    // Box positions are in twips, 15 to the pixel, while the widgets give pixels. The left edge
    // comes from the value's frame and the top edge from the name field.
    EXPECT_EQ(box.x, 15 * (find<QWidget>(u"fraPV"_s)->x() + frame.x()));
    EXPECT_EQ(box.y, 15 * (find<QWidget>(u"txtNaziv"_s)->y() + frame.y()));
    EXPECT_EQ(box.captions, QStringList{u"&U &redu"_s});
    EXPECT_FALSE(shown(u"picCijena"_s));
    // The click itself checks the button on screen, so after the refusal the button must agree
    // with the model again.
    EXPECT_EQ(find<QRadioButton>(u"optK_0"_s)->isChecked(), session().window().optK[0].checked);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(u"txtPV"_s));
}

TEST_F(CalculationTest, EnterComputesASpatialPlanOnce) {
    choose(u"mnuPPZ"_s);
    EXPECT_TRUE(shown(u"fraMaskaFaza"_s));
    type(u"txtPV"_s, u"20000"_s);
    QTest::keyClick(find<QWidget>(u"txtPV"_s), Qt::Key_Return);
    window_driver::settle();
    EXPECT_TRUE(shown(u"picCijena"_s));
    // The first Enter uses up this flag, which is why the second Enter below neither computes nor
    // raises a message.
    EXPECT_FALSE(session().state().enterComputes);

    // 200.000 units lie beyond the plan's range: a second computation would say so.
    type(u"txtPV"_s, u"0"_s);
    EXPECT_FALSE(shown(u"picCijena"_s));
    QTest::keyClick(find<QWidget>(u"txtPV"_s), Qt::Key_Return);
    window_driver::settle();
    EXPECT_FALSE(shown(u"picCijena"_s));
    EXPECT_EQ(m_boxes.boxCount(), 0);
}

TEST_F(CalculationTest, TheSupervisionPanelCoversTheChambers) {
    choose(u"mnuNNadzor"_s);
    EXPECT_TRUE(shown(u"picNdzr"_s));
    // The phases have to be hidden here because they are stacked above the supervision panel and
    // would cover it.
    EXPECT_FALSE(shown(u"fraFaze"_s));
    EXPECT_EQ(find<QRadioButton>(u"optNdz_0"_s)->text(), u"zgrada"_s);
    click(u"optNdz_0"_s);
    EXPECT_TRUE(find<QRadioButton>(u"optNdz_0"_s)->isChecked());
    EXPECT_TRUE(shown(u"fraPV"_s));
    EXPECT_TRUE(shown(u"fraKat"_s));
    EXPECT_EQ(text(u"lblProjekt"_s), session().window().lblProjekt.text);
}

} // namespace
} // namespace vesk::window_testing
