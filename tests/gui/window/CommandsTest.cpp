/*
 * Runs commands through a real window and checks what reaches the labels, the session, the
 * settings and the scripted boxes. Answers are queued in m_boxes before the command that raises a
 * box, so that the box finds its answer waiting. Several tests restart the window to tell a stored
 * value from one merely held in memory.
 */
#include "WindowFixture.h"
#include "gui/window/HoverHighlight.h"
#include "gui/window/MainMenu.h"
#include "gui/window/Toolbar.h"
#include "gui/window/ToolbarButtonWidget.h"
#include "session/CalcSession.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

// The commands behind the toolbar, the labels, the menus and the help keys, reached through
// the real window.
namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

class CommandsTest : public WindowTest {
protected:
    QString text(const QString& label) { return find<QLabel>(label)->text(); }
    bool shown(const QString& element) { return find<QWidget>(element)->isVisible(); }
};

TEST_F(CommandsTest, TheStandardPriceIsStoredAndStartsTheNextRun) {
    m_boxes.expectText(u" Unos cijene norma sata"_s, u"120"_s);
    m_boxes.expectMessage(u" Upis u registar"_s);
    choose(u"mnuONs"_s);
    EXPECT_EQ(text(u"lblcNs"_s), u"120"_s);
    EXPECT_EQ(m_settings.read(u"Satnica"_s), u"120"_s);
    // After the restart the price can come only from the settings, so the checks below prove that
    // it was written and read back.
    restart();
    EXPECT_EQ(text(u"lblcNs"_s), u"120"_s);
    EXPECT_EQ(session().state().standardHourPrice, 120);
}

TEST_F(CommandsTest, TheTaxRateIsStoredInItsShownForm) {
    m_boxes.expectText(u" Unos stope poreza"_s, u"12,5"_s);
    m_boxes.expectMessage(u" Upis u registar"_s);
    choose(u"mnuOStopa"_s);
    // The stored text keeps its decimal comma, and the next start has to parse that same form back
    // to 12.5.
    EXPECT_EQ(m_settings.read(u"ZadnjaStopa"_s), u"12,5"_s);
    restart();
    EXPECT_DOUBLE_EQ(session().state().vatRate, 12.5);
}

TEST_F(CommandsTest, AClickOnThePriceSetsAOneOffPriceAndStoresNothing) {
    priceABuildingDesign();
    m_boxes.expectText(u" Unos cijene norma sata - na mah"_s, u"200"_s);
    click(u"lblcNs"_s);
    EXPECT_EQ(text(u"lblcNs"_s), u"200"_s);
    EXPECT_EQ(text(u"lblOdabir"_s), u"80.000,00"_s); // 400 norm hours at 200
    EXPECT_TRUE(m_settings.read(u"Satnica"_s).isEmpty());
}

TEST_F(CommandsTest, ClearingEmptiesTheResults) {
    priceABuildingDesign();
    // Without this the check after the click would also pass had the strip never been shown.
    ASSERT_TRUE(shown(u"picCijena"_s));
    click(u"cmd_11"_s);
    EXPECT_FALSE(shown(u"picCijena"_s));
    EXPECT_EQ(text(u"lblOdabir"_s), session().window().lblOdabir.text);
}

TEST_F(CommandsTest, AStoredReportIsNamedInTheStatusLineBelowTheDesign) {
    priceABuildingDesign();
    click(u"cmd_13"_s);
    // back() needs a note to return, so the test stops here if none arrived.
    ASSERT_FALSE(m_boxes.notes().empty());
    EXPECT_TRUE(m_boxes.notes().back().startsWith(u"Izračun je pohranjen u "_s));
    EXPECT_TRUE(m_boxes.notes().back().endsWith(u"/Ispisi/arhitektonski projekt zgrade.txt"_s))
        << m_boxes.notes().back().toStdString();
    const QStatusBar* line = window().findChild<QStatusBar*>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    // Both rectangles are in the window's coordinates, since the central widget and the status bar
    // are its direct children.
    EXPECT_LE(window().centralWidget()->geometry().bottom(), line->geometry().top())
        << "the status line takes no room from the design";
}

TEST_F(CommandsTest, EnlargingWidensByAThirdAndRescalesWithTheButtonsKeptFlat) {
    // Flat buttons are chosen first, so that enlarging has a mask to renew for the new button
    // size.
    choose(u"mnuOPlosne"_s);
    click(u"cmd_22"_s);
    window_driver::settle(50);
    // 11265 twips are 751 pixels at 15 to the pixel; 1.3 times that is 976 whole pixels. 976 / 751
    // is about 1.2996, so the scale is compared with 1.29 and not with 1.3.
    EXPECT_EQ(window().frameGeometry().width(), 976); // 1.3 x 11265 twips
    EXPECT_GT(window().layoutScale(), 1.29);
    const ToolbarButtonWidget* button = window().toolbar().button(0);
    // The mask trims three pixels from each side: a 36-pixel button keeps 30.
    EXPECT_EQ(button->mask(), QRegion(3, 3, button->width() - 6, button->height() - 6));
    EXPECT_TRUE(window().mainMenu().flatButtons()->isChecked());
}

TEST_F(CommandsTest, HelpKeysWithoutTheHelpFilesSayTheFileIsMissing) {
    m_boxes.expectMessage(u" Datoteke nema"_s);
    QTest::keyClick(find<QWidget>(u"txtNaziv"_s), Qt::Key_F1);
    window_driver::settle();
    m_boxes.expectMessage(u" Datoteke nema"_s);
    QTest::keyClick(find<QWidget>(u"txtNaziv"_s), Qt::Key_F2);
    window_driver::settle();
    EXPECT_EQ(m_boxes.boxCount(), 2);
}

TEST_F(CommandsTest, AnUpdateCheckWithoutAServerSaysSoAndTheWindowComesBack) {
    m_boxes.expectMessage(u" Provjera dogradnje"_s);
    // Triggered directly, so that the waiting label and the slower hover timer can be seen before
    // the answer arrives.
    find<QAction>(u"mnuPD"_s)->trigger(); // the answer comes once the events run
    EXPECT_EQ(window().hoverHighlight().interval(), 1000);
    EXPECT_TRUE(shown(u"lblWait"_s));
    EXPECT_EQ(text(u"lblWait"_s), u"Strpljenja, provjeravam......"_s);
    // Polls for up to 100 x 20 ms, about two seconds, and stops at the first box.
    for (int wait = 0; wait < 100 && m_boxes.boxCount() == 0; ++wait) {
        window_driver::settle(20);
    }
    ASSERT_EQ(m_boxes.boxCount(), 1);
    const QString said = m_boxes.messages().front().text;
    EXPECT_FALSE(said.contains(u"Greška"_s));
    EXPECT_TRUE(said.contains(u"nije upisan"_s));
    EXPECT_TRUE(said.contains(m_settings.location()));
    EXPECT_FALSE(shown(u"lblWait"_s));
    EXPECT_EQ(window().hoverHighlight().interval(), 100);
}

// The product page item is offered only with a page to open.
TEST_F(CommandsTest, TheProductPageItemShowsOnlyWithAnAddress) {
    EXPECT_FALSE(find<QAction>(u"mnuPW"_s)->isVisible());
    m_settings.write(setting_key::kProductPageUrl, u"https://www.vesk.hr/download.htm"_s);
    restart();
    ASSERT_TRUE(find<QAction>(u"mnuPW"_s)->isVisible());
    find<QAction>(u"mnuPW"_s)->trigger();
    EXPECT_EQ(m_desktop.opened, QStringList{u"https://www.vesk.hr/download.htm"_s});
}

TEST_F(CommandsTest, OpeningTheSettingsOrHelpMenuForgetsTheServicesHelpTopic) {
    for (const QString& menu : {u"mnuO"_s, u"mnuP"_s}) {
        // Chosen again for each menu, because the pass before left the topic empty.
        choose(u"mnuAvisoko"_s);
        // Emitting aboutToShow by hand runs the menu's handlers without opening a popup.
        emit find<QMenu>(u"mnuD"_s)->aboutToShow();
        ASSERT_FALSE(session().state().helpTopic.isEmpty()) << "the file menu keeps it";
        emit find<QMenu>(menu)->aboutToShow();
        EXPECT_TRUE(session().state().helpTopic.isEmpty()) << menu.toStdString();
    }
}

} // namespace
} // namespace vesk::window_testing
