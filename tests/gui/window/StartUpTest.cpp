/*
 * Checks the window as it stands right after a start: caption, place, default values, fixed texts
 * and colours, and the price and rate taken from stored settings. Stored values count only at a
 * start, so those tests write the settings first and then restart the window. A second
 * parameterised suite closes the window in three ways and expects no question and no settings left
 * behind.
 */
#include "WindowFixture.h"
#include "gui/window/MainMenu.h"
#include "session/CalcSession.h"
#include "shell/MainCaption.h"
#include "shell/ProgramVersion.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QTest>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

// The name must belong to a QLabel in the window: findChild() returns null for an unknown name or
// another type, and the result is used at once.
QString labelText(MainWindow& window, const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

using StartUpTest = WindowTest;

TEST_F(StartUpTest, FirstStartShowsTheCaptionPlaceAndStartValues) {
    EXPECT_EQ(window().windowTitle(), mainWindowCaption(runningVersion()));
    EXPECT_TRUE(window().windowTitle().endsWith(u"inženjera,  i. "_s + runningVersion().text()));
    EXPECT_EQ(window().frameGeometry().topLeft(), QPoint(80, 140)); // 1200, 2100 twips

    EXPECT_EQ(labelText(window(), "lblcNs"), u"100"_s);
    EXPECT_EQ(labelText(window(), "lblKurs"), u"1"_s);
    EXPECT_EQ(labelText(window(), "lblOdabir"), u"0"_s);
    EXPECT_EQ(labelText(window(), "lblnNs"), u"Ns, kn"_s);
    EXPECT_EQ(labelText(window(), "lblSlijed"), u"ODABERITE VRSTU USLUGE"_s);
    EXPECT_DOUBLE_EQ(session().state().vatRate, 25.0);
    EXPECT_DOUBLE_EQ(session().state().currency.kunaFactor(), 1.0);
    EXPECT_DOUBLE_EQ(session().state().adjustFactor, 1.0);
    EXPECT_DOUBLE_EQ(session().state().nsMultiplier, 1.0);
    EXPECT_FALSE(window().mainMenu().flatButtons()->isChecked());

    for (const char* region : {"fraPV", "fraKat", "fraMjerilo", "fraFaze", "picNdzr", "picCijena",
                               "lblOdnos", "lblMV", "lblWait", "fraMaskaFaza"}) {
        // isHidden() asks about the element's own state. isVisible() would also be false for an
        // element that is merely inside a hidden parent.
        EXPECT_TRUE(find<QWidget>(QString::fromLatin1(region))->isHidden()) << region;
    }
    EXPECT_TRUE(find<QWidget>(u"lblMaskaF"_s)->isVisible());
}

TEST_F(StartUpTest, TheChambersTextsAndTheLogoColours) {
    EXPECT_EQ(labelText(window(), "lblLogo"), u"HKA   HKIE\n HKIG  HKIS"_s);
    EXPECT_EQ(
        labelText(window(), "lblMaskaF"),
        u"HRVATSKA KOMORA ARHITEKATA\n\nHRVATSKA KOMORA INŽENJERA ELEKTROTEHNIKE\n\n"
        u"HRVATSKA KOMORA INŽENJERA GRAĐEVINARSTVA\n\nHRVATSKA KOMORA INŽENJERA STROJARSTVA"_s);
    const QLabel* logo = find<QLabel>(u"lblLogo"_s);
    EXPECT_EQ(logo->palette().color(QPalette::Window), QColor(249, 222, 183));
    EXPECT_EQ(logo->palette().color(QPalette::WindowText), QColor(0, 192, 192));
    // Without this flag a child label does not paint its palette's Window colour, and the beige
    // checked above would not show.
    EXPECT_TRUE(logo->autoFillBackground());
}

// The first two fields are the raw texts put into the settings; the other three are what the
// window and the session must make of them.
struct StoredSettings {
    const char* satnica;
    const char* zadnjaStopa;
    const char* shownPrice;
    int price;
    double vatRate;
};

class StoredSettingsTest : public WindowTest, public testing::WithParamInterface<StoredSettings> {
protected:
    void SetUp() override {
        // The base set-up comes first, and the window it provides has not seen the values below;
        // only the restart at the end makes them count.
        WindowTest::SetUp();
        QSettings store(u"Vesk"_s, u"Vesk"_s);
        store.beginGroup(u"Startup"_s);
        store.setValue(u"Satnica"_s, QString::fromUtf8(GetParam().satnica));
        store.setValue(u"ZadnjaStopa"_s, QString::fromUtf8(GetParam().zadnjaStopa));
        // Writes the values to permanent storage before the window starts again and reads them.
        store.sync();
        restart();
    }
};

TEST_P(StoredSettingsTest, StartsWithTheStoredPriceAndRate) {
    EXPECT_EQ(labelText(window(), "lblcNs"), QString::fromUtf8(GetParam().shownPrice));
    EXPECT_EQ(session().state().standardHourPrice, GetParam().price);
    EXPECT_DOUBLE_EQ(session().state().vatRate, GetParam().vatRate);
}

// Numbers use a decimal comma. 120,6 rounds up to 121, while the half in 120,5 goes to the even
// 120. Unreadable texts, an empty rate and the price 70000 give the defaults, 100 and 25.
INSTANTIATE_TEST_SUITE_P(Settings, StoredSettingsTest,
                         testing::Values(StoredSettings{"120,6", "12,5", "121", 121, 12.5},
                                         StoredSettings{"120,5", "25", "120", 120, 25.0},
                                         StoredSettings{"abc", "x", "100", 100, 25.0},
                                         StoredSettings{"70000", "", "100", 100, 25.0}));

// close is a plain function pointer, so only lambdas without captures fit, and the window reaches
// them as an argument.
struct Closer {
    const char* name;
    void (*close)(WindowTest& test, MainWindow& window);
};

class ClosingTest : public WindowTest, public testing::WithParamInterface<Closer> {};

TEST_P(ClosingTest, ClosesWithoutAQuestionAndWritesNothing) {
    // With something typed in, the window has input that it could ask about when it closes.
    window_driver::typeInto(window(), u"txtNaziv"_s, u"K"_s);
    GetParam().close(*this, window());
    window_driver::settle(20);
    EXPECT_FALSE(window().isVisible());
    // A fresh QSettings object looks at the store itself: closing must leave not a single key
    // there.
    EXPECT_TRUE(QSettings(u"Vesk"_s, u"Vesk"_s).allKeys().isEmpty());
    EXPECT_EQ(m_boxes.boxCount(), 0);
}

// The last argument names each case after its closer. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Closers, ClosingTest,
    testing::Values(
        Closer{"Izlaz", [](WindowTest&,
                           MainWindow& w) { window_driver::chooseMenuItem(w, u"mnuDIzlaz"_s); }},
        Closer{"Escape",
               [](WindowTest&, MainWindow& w) {
                   // The key goes to the text field, so Escape must close the window even while an
                   // input has it.
                   QTest::keyClick(w.findChild<QWidget*>(u"txtNaziv"_s), Qt::Key_Escape);
               }},
        Closer{"Button25",
               [](WindowTest&, MainWindow& w) { window_driver::click(w, u"cmd_25"_s); }}),
    [](const testing::TestParamInfo<Closer>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vesk::window_testing
