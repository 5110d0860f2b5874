/*
 * Checks the deviations dialog at two levels. The first tests put the widget over a
 * DeviationsDialog model on a bare calculation session and look at layout, captions, key input,
 * closing and which choices are enabled. The last runs the whole program window, opens the dialog
 * from the toolbar and plays the user from a timer while the dialog is modal, then compares
 * session state with what the window shows. Both rely on one QApplication with a fixed screen and
 * style, because positions and text widths are compared in pixels.
 */
#include "commands/DeviationsDialog.h"

#include "ApplicationEnvironment.h"
#include "FakeDesktops.h"
#include "ScriptedBoxes.h"
#include "WindowDriver.h"
#include "catalogue/Catalogue.h"
#include "gui/dialogs/DeviationsDialogWidget.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "model/DesignGeometry.h"
#include "model/Desktop.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::ScriptedBoxes;

// One QApplication offscreen on a 1920 x 1080 screen, the settings in a temporary folder.
class DialogEnvironment : public testing_support::ApplicationEnvironment<QApplication> {
public:
    DialogEnvironment()
        : ApplicationEnvironment("gui_dialogs_tests") {}

private:
    void prepare() override { testing_support::useWideOffscreenScreen(path(u"screens.json"_s)); }
    // One fixed style, since the caption test measures the room a button's style leaves for its
    // text, and that differs between styles.
    void started() override { QApplication::setStyle(u"Fusion"_s); }
};

// The initializer runs before main, which is how the environment gets registered without a main of
// its own here; nothing reads the pointer afterwards, hence maybe_unused.
[[maybe_unused]] auto* const kEnvironment =
    testing_support::registerEnvironment(new DialogEnvironment);

// Claims every help file opened and counts the closings, so a test can tell that leaving the
// dialog also closed the help.
struct NoHelp final : HelpViewer {
    int closes = 0;
    bool openHelpFile(const QString&, const QString&) override { return true; }
    void closeAll() override { ++closes; }
};

// A missing child is reported by name, but EXPECT does not stop the test and null is still
// returned; callers use the result at once, so the name must exist with exactly this type or one
// derived from it.
template <typename T> T* child(QWidget& parent, const QString& name) {
    auto* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// A building design at 1 000 000 kn in category III, computed in a session of its own.
struct Calculation {
    // The session is built from references to the boxes and the geometry, so both must be declared
    // before it; they are then also destroyed after it.
    ScriptedBoxes boxes;
    DesignGeometry geometry;
    CalcSession session{boxes, geometry};

    // Follows the order of a user's entry: menu item, amount, category. The path must name an
    // existing menu entry and the category a valid number, as both results are dereferenced
    // unchecked.
    explicit Calculation(const QString& plainPath, int category = 3) {
        const ServiceRow* row = findMenuEntryPlain(plainPath);
        session.selection().chooseMenuEntry(row->menuPath, row->menuCaption);
        session.input().editInput(u"1000000"_s);
        session.options().categoryClicked(*Category::numbered(category));
    }
};

TEST(DeviationsDialogWidgetTest, DrawsTheDialogAtItsPlaceInItsColours) {
    Calculation calculation(u"Arhitekti/Projekti zgrada"_s);
    NoHelp help;
    DeviationsDialog model(calculation.session, help);
    DeviationsDialogWidget dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(dialog.windowTitle(), u"  Odstupanja i primjedbe"_s);
    EXPECT_EQ(dialog.size(), QSize(356, 263));
    // At 15 twips to the pixel, 1200 / 15 = 80 and 2160 / 15 = 144.
    EXPECT_EQ(dialog.pos(), QPoint(80, 144)); // (1200, 2100 + 60) twips
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 224, 192));
    EXPECT_EQ(child<QWidget>(dialog, u"fraOdstup"_s)->palette().color(QPalette::Window),
              QColor(255, 230, 230));
    EXPECT_EQ(child<QWidget>(dialog, u"optIste"_s)->geometry(), QRect(4, 0, 240, 20));
    EXPECT_EQ(child<QWidget>(dialog, u"fraVrsta"_s)->pos(), QPoint(36, 12));
    EXPECT_EQ(child<QWidget>(dialog, u"cmdGotovo"_s)->geometry(), QRect(283, 223, 60, 25));
    EXPECT_EQ(child<QLabel>(dialog, u"lblRazlog"_s)->text(),
              u"Broj norma sati se temeljem pravilnika,\nčlanak br. 49 mijenja"_s);
    EXPECT_TRUE(child<QPushButton>(dialog, u"cmdGotovo"_s)->isDefault());
    EXPECT_TRUE(child<QRadioButton>(dialog, u"optMale"_s)->isEnabled());
}

// Every caption is drawn whole: a button's in the room its style leaves, a label's in its
// contents rectangle.
TEST(DeviationsDialogWidgetTest, EveryCaptionFitsItsControl) {
    Calculation calculation(u"Arhitekti/Projekti zgrada"_s);
    NoHelp help;
    DeviationsDialog model(calculation.session, help);
    DeviationsDialogWidget dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        // The "&" only marks the access key and is not drawn, so counting it would make the
        // caption too wide.
        const QString caption = QString(button->text()).remove(u'&');
        EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), room)
            << button->objectName().toStdString();
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const QRect area = label->contentsRect();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The width is the label's own, so that wrapping happens where it will on screen, while
        // the height is practically unlimited; the result is the full height the text wants, which
        // is then held against the real area.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, area.width(), 1 << 20),
                                                               flags, label->text());
        // Hidden or empty labels and those without any area draw no text, so there is nothing to
        // fit.
        if (label->isVisible() && !label->text().isEmpty() && !area.isEmpty()) {
            EXPECT_LE(needed.width(), area.width()) << label->objectName().toStdString();
            EXPECT_LE(needed.height(), area.height()) << label->objectName().toStdString();
        }
    }
    EXPECT_EQ(child<QPushButton>(dialog, u"cmdOdustajem"_s)->text(), u"&Odustajem"_s);
}

// Typing "1x5,%-" must leave "15": the letter, the comma and the signs are refused one by one
// while the digits around them stay. The model has to follow each edit, deletion included, not
// just the final text.
TEST(DeviationsDialogWidgetTest, TheRateBoxTakesDigitsOnly) {
    Calculation calculation(u"Arhitekti/Projekti zgrada"_s);
    NoHelp help;
    DeviationsDialog model(calculation.session, help);
    DeviationsDialogWidget dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* rate = child<QLineEdit>(dialog, u"txtUnos"_s);
    rate->setFocus();
    QTest::keyClicks(rate, u"1x5,%-"_s);
    EXPECT_EQ(rate->text(), u"15"_s);
    EXPECT_EQ(model.rateText(), u"15"_s);
    QTest::keyClick(rate, Qt::Key_Backspace);
    EXPECT_EQ(model.rateText(), u"1"_s);
}

// Neither Escape nor close() may end the dialog, so the widget stays visible and the model open.
// Only the cancel button then ends it, unconfirmed, with the help closed exactly once.
TEST(DeviationsDialogWidgetTest, EscapeAndTheCloseBoxLeaveItOpen) {
    Calculation calculation(u"Arhitekti/Projekti zgrada"_s);
    NoHelp help;
    DeviationsDialog model(calculation.session, help);
    DeviationsDialogWidget dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(model.isOpen());
    click(child<QPushButton>(dialog, u"cmdOdustajem"_s));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(model.confirmed());
    EXPECT_EQ(help.closes, 1);
}

// The kind of design decides both the article quoted and the choices offered: here article 27 with
// optMale disabled, where the building design of the first test gives article 49 with it enabled.
TEST(DeviationsDialogWidgetTest, ElectricalDesignDisablesTheFamilyHouses) {
    Calculation calculation(u"El. inž./E. instalacije u građevinama"_s, 1);
    NoHelp help;
    DeviationsDialog model(calculation.session, help);
    DeviationsDialogWidget dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(child<QRadioButton>(dialog, u"optMale"_s)->isEnabled());
    EXPECT_EQ(child<QLabel>(dialog, u"lblRazlog"_s)->text(),
              u"Broj norma sati se temeljem pravilnika,\nčlanak br. 27 mijenja"_s);
}

using FakeDesktop = testing_support::RecordingDesktop;

// The program's window as it runs, its toolbar on the commands, and the deviations help
// file in the program folder.
class RealWindowTest : public ::testing::Test {
protected:
    // The help file is written before the program window is built on the folder. A failed ASSERT
    // here skips the test body but still runs TearDown, which then may reset a pointer that is
    // null.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        QDir(m_folder.path()).mkpath(u"Pravilnici"_s);
        QFile help(QDir(m_folder.path()).filePath(u"Pravilnici/Odstupanja.chm"_s));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("x");
        help.close();

        m_program = std::make_unique<ProgramWindow>(m_settings, m_folder.path(),
                                                    ProgramOutside{&m_boxes, &m_desktop});
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        window_driver::settle(50);
    }
    void TearDown() override { m_program.reset(); }

    MainWindow& window() { return m_program->window(); }
    CalcSession& session() { return m_program->session(); }

    // The program window is given the settings, the folder's path and pointers to the boxes and
    // the desktop, so it is declared last and goes first.
    QTemporaryDir m_folder;
    ScriptedBoxes m_boxes;
    SettingsStore m_settings;
    FakeDesktop m_desktop;
    std::unique_ptr<ProgramWindow> m_program;
};

TEST_F(RealWindowTest, ToolbarButtonSevenOpensTheDialogAndConfirmingRecomputes) {
    window_driver::chooseMenuItem(window(), u"mnuAvisoko"_s);
    window_driver::typeInto(window(), u"txtPV"_s, u"1000000"_s);
    window_driver::click(window(), u"optK_2"_s);
    window_driver::click(window(), u"cmd_5"_s);
    // The reduction is to act on the middle variant, so the test stops here if cmd_5 did not
    // select it.
    ASSERT_EQ(session().state().selectedVariant, PriceVariant::Middle);

    // The click on cmd_7 does not return until the dialog is closed, so the user's part has to be
    // queued beforehand. The timer keeps firing inside the dialog's event loop, every 10 ms, until
    // it finds the dialog as the active modal widget.
    bool played = false;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<DeviationsDialogWidget*>(QApplication::activeModalWidget());
        if (dialog == nullptr || played) {
            return;
        }
        // Set before the first click, so that a timeout arriving during or after the clicks does
        // not play the scene again.
        played = true;
        EXPECT_EQ(dialog->parentWidget(), &window());
        // Choosing optIste alone must fill in the rate of 40 and select the reduction; the test
        // types neither.
        click(child<QRadioButton>(*dialog, u"optIste"_s));
        EXPECT_EQ(child<QLineEdit>(*dialog, u"txtUnos"_s)->text(), u"40"_s);
        EXPECT_TRUE(child<QRadioButton>(*dialog, u"optSmanji"_s)->isChecked());
        click(child<QPushButton>(*dialog, u"cmdGotovo"_s));
    });
    user.start();
    window_driver::click(window(), u"cmd_7"_s);
    user.stop();

    // If the dialog never appeared, the checks inside the timer never ran, and without this they
    // would count as passed.
    ASSERT_TRUE(played);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(session().window().lblOdstup.text,
              u"Broj norma sati se temeljem\r\nčlanka br. 14 mijenja za - 40 %"_s);
    // The session's text breaks its line with CR LF; for the label only the ending is compared, so
    // its own line break does not matter.
    EXPECT_TRUE(child<QLabel>(window(), u"lblOdstup"_s)->text().endsWith(u"za - 40 %"_s));
    // One figure is read from the session and the other from the label, so a recomputation that
    // never reached the window would fail as well.
    EXPECT_EQ(session().state().nsMin, 183.0);
    EXPECT_EQ(child<QLabel>(window(), u"lblSumaNs"_s)->text(), u"206"_s);
}

} // namespace
} // namespace vesk
