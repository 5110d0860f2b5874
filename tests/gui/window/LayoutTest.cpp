/*
 * Compares the built window with tables of its design: positions, colours, fonts, stacking, tool
 * tips, icons, menu texts and the commands behind the items. Elements are found by object name,
 * and positions are kept in twips and converted to pixels before they are compared. The menu tests
 * also walk the service catalogue, so a row without its menu item fails here. One test puts a
 * recorder in place of the toolbar's dispatcher, so that menu items, a key and a label can be
 * matched to button numbers.
 */
#include "WindowFixture.h"
#include "catalogue/Catalogue.h"
#include "gui/window/MainMenu.h"
#include "gui/window/Toolbar.h"
#include "gui/window/ToolbarButtonWidget.h"
#include "gui/window/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <vector>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

// A designed rectangle. At 15 twips to the pixel fraUlaz, at 0, 375 and sized 5070 x 3870, stands
// at 0, 25 and measures 338 x 258 pixels. Negative positions are valid: cmd_24 with its top at -15
// starts one pixel above its container's edge.
struct Placed {
    const char* name;
    int left, top, width, height; // twips, in the containing element
};

// clang-format off
const Placed kPlaced[] = {
    {"picTool", 0, 0, 11130, 360},      {"cmd_0", 0, 0, 360, 360},
    {"cmd_6", 2555, 0, 360, 360},       {"cmd_24", 10370, -15, 360, 360},
    {"cmd_25", 10740, 0, 360, 360},     {"fraUlaz", 0, 375, 5070, 3870},
    {"Picture1", 90, 135, 690, 960},    {"lblcNs", 0, 210, 660, 210},
    {"lblKurs", 0, 690, 660, 240},      {"lblLogo", 1680, 90, 1680, 750},
    {"lblOdstup", 3630, 75, 1380, 1200}, {"txtNaziv", 1490, 870, 2100, 315},
    {"lblProjekt", 45, 1320, 4980, 270}, {"lblSlijed", 60, 1560, 4950, 360},
    {"fraPV", 735, 1965, 3600, 510},    {"lblPv", 60, 60, 1110, 435},
    {"txtPV", 1200, 60, 1860, 420},     {"lblValuta", 3090, 150, 450, 300},
    {"lblOkvir", 1830, 2505, 2100, 255}, {"fraKat", 1155, 2700, 2745, 915},
    {"fraMjerilo", 1440, 2700, 2160, 660}, {"lblOdnos", 120, 3120, 840, 600},
    {"lblMV", 3990, 3120, 990, 600},    {"lblWait", 75, 3615, 4920, 210},
    {"fraFaze", 5100, 375, 6060, 3435}, {"picNsIznos", 3255, 45, 1725, 3345},
    {"picCijena", 5100, 3780, 6045, 450}, {"picNdzr", 5565, 420, 5100, 3330},
    {"lblMaskaF", 5565, 420, 5100, 3330},
};
// clang-format on

struct PlacedLeft {
    // Only the top left corner is compared for these elements, so a change of their size does not
    // fail the test.
    const char* name;
    int left, top; // twips
};

// clang-format off
const PlacedLeft kPlacedLefts[] = {
    {"lblK1", 195, 330},   {"lblK6", 2430, 330},  {"optK_0", 120, 600},   {"optK_3", 1830, 600},
    {"optK_4", 2400, 585}, {"optM_0", 660, 360},  {"optM_2", 1740, 360},  {"lblnf_0", 60, 330},
    {"lblF_1", 1740, 735}, {"chkF_2", 2040, 1140}, {"lblFc_3", 2280, 1540}, {"lblFcm_7", 5010, 3150},
    // inside the blue panel, 45 twips higher than their row
    {"lblNs_0", 60, 240},  {"lblO_1", 660, 645},  {"lblO_2", 675, 1050},  {"lblNs_7", 60, 3060},
    {"lblSumamin", 2190, 90}, {"picOdabir", 3240, -30}, {"lblSumaNs", 30, 165},
    {"lblOdabir", 645, 165}, {"lblSumamax", 4980, 90}, {"optNdz_0", 30, 480},
    {"optNdz_7", 30, 2997}, {"optNdz_8", 2580, 480}, {"optNdz_14", 2580, 2640},
};
// clang-format on

using LayoutTest = WindowTest;

// The design as the first layout pass found it; the pass itself scales the heights a little,
// as the window takes the height of its remembered ratio.
TEST_F(LayoutTest, ElementsStandAtTheirDesignedGeometry) {
    // The tables describe the unscaled design, so the test stops if the window did not start at
    // scale 1.
    ASSERT_DOUBLE_EQ(window().layoutScale(), 1.0);
    for (const Placed& p : kPlaced) {
        const QWidget* element = find<QWidget>(QString::fromLatin1(p.name));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(window().resizer().designGeometry(element),
                  twipsRect(p.left, p.top, p.width, p.height))
            << p.name;
    }
    for (const PlacedLeft& p : kPlacedLefts) {
        const QWidget* element = find<QWidget>(QString::fromLatin1(p.name));
        ASSERT_NE(element, nullptr);
        // Left and top are converted one by one: lblK1 at 195, 330 gives the pixel 13, 22.
        EXPECT_EQ(window().resizer().designGeometry(element).topLeft(),
                  QPoint(twipsToPixels(p.left), twipsToPixels(p.top)))
            << p.name;
    }
}

TEST_F(LayoutTest, ToolbarButtonsCarryTheirToolTipsAndAnIcon) {
    // Ordered by button number: the index here is the number in the button's object name, so a new
    // button needs its tip at the matching place.
    const std::vector<QString> tips{u"Cijena bez uvjeta"_s,
                                    u"€ u kn"_s,
                                    u"kn u €"_s,
                                    u"Valuta"_s,
                                    u"Najniži računski Ns"_s,
                                    u"Srednji, zaokruženi Ns"_s,
                                    u"Najviši računski Ns"_s,
                                    u"Odstupanja"_s,
                                    u"Opće umanjenje Ns"_s,
                                    u"Opće uvećanje Ns"_s,
                                    u"Zaokruživanje Ns"_s,
                                    u"Čišćenje računa"_s,
                                    u"Odabir Ns"_s,
                                    u"Pohrana izračuna"_s,
                                    u"Uvid"_s,
                                    u"Ponuda, stvaranje"_s,
                                    u"Uvid"_s,
                                    u"Ponuda, zatvaranje"_s,
                                    u"Ispis izračuna, direktni"_s,
                                    u"Slika okna"_s,
                                    u"Proračunska vrijednost"_s,
                                    u"Cijena norma sata"_s,
                                    u"Povećanje"_s,
                                    u"Pravilnik"_s,
                                    u"Upute za rad"_s,
                                    QString()};
    // Button 25, the last in the list, has no tip of its own. Qt passes a tool tip request that a
    // widget leaves unanswered to its parent, and the toolbar answers with this text.
    EXPECT_EQ(window().toolbar().toolTip(), u"Izlaz"_s);
    for (int i = 0; i < kToolbarButtons; ++i) {
        const ToolbarButtonWidget* button = window().toolbar().button(i);
        // The index is not range-checked, so the list must hold at least kToolbarButtons entries.
        EXPECT_EQ(button->toolTip(), tips[static_cast<size_t>(i)]) << i;
        EXPECT_FALSE(button->icon().isNull()) << i;
    }
}

// An icon drawn from its SVG: some pixels opaque at 24 px and, rendered for a screen of
// twice the density, a 48 px picture of its own rather than the 24 px one blown up.
TEST_F(LayoutTest, EveryIconIsDrawnAtTheDesignedAndTheDoubleDensity) {
    for (int i = 0; i < kToolbarButtons; ++i) {
        const QIcon icon = window().toolbar().button(i)->icon();
        // The size asked for is in device-independent pixels: 24 gives a picture of 24 pixels a
        // side at ratio 1.0 and of 48 at ratio 2.0.
        const QImage normal = icon.pixmap(QSize(24, 24), 1.0).toImage();
        const QImage dense = icon.pixmap(QSize(24, 24), 2.0).toImage();
        ASSERT_EQ(normal.size(), QSize(24, 24)) << i;
        ASSERT_EQ(dense.size(), QSize(48, 48)) << i;
        int opaque = 0;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                // Counts only pixels more than half opaque, so faint edges alone do not make an
                // icon pass.
                opaque += qAlpha(normal.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        // 40 of the 24 x 24 = 576 pixels is about 7 percent, a bound that a thin line drawing can
        // still meet.
        EXPECT_GT(opaque, 40) << "icon " << i << " is nearly blank";
        // QImage counts pictures of different formats as unequal, so the enlarged one is converted
        // first; otherwise the next check could pass without comparing a pixel.
        const QImage blownUp = normal.scaled(48, 48).convertToFormat(dense.format());
        EXPECT_NE(dense, blownUp) << "icon " << i << " is not drawn at the higher density";
    }
}

struct Look {
    const char* name;
    QColor background; // invalid: transparent
    // An invalid colour here means that the text is not checked, whereas an invalid background is
    // checked, as transparent.
    QColor text;
};

TEST_F(LayoutTest, ColoursThatCarryMeaning) {
    const QColor lightYellow(255, 255, 192), green(0, 192, 0), darkRed(192, 0, 0);
    const QColor blue(0, 0, 255), white(255, 255, 255), orange(255, 224, 192);
    const std::vector<Look> looks{
        {"picTool", QColor(224, 224, 224), {}},
        {"Picture1", QColor(192, 192, 192), {}},
        {"lblnNs", QColor(224, 224, 224), {}},
        {"lblcNs", QColor(224, 224, 224), blue},
        {"lblKurs", QColor(224, 224, 224), blue},
        {"lblSlijed", {}, blue},
        {"lblOkvir", {}, blue},
        {"lblFc_0", lightYellow, green},
        {"lblFcm_0", lightYellow, darkRed},
        {"lblNs_0", orange, {}},
        {"lblO_0", white, blue},
        {"picNsIznos", QColor(192, 192, 255), {}},
        {"picCijena", QColor(192, 192, 192), {}},
        {"lblSumamin", lightYellow, green},
        {"lblSumamax", lightYellow, darkRed},
        {"lblSumaNs", orange, {}},
        {"lblOdabir", white, blue},
        {"picOdabir", QColor(192, 192, 255), {}},
        {"picNdzr", QColor(224, 224, 224), {}},
        {"lblNadz", {}, QColor(128, 0, 128)},
        {"lblMaskaF", QColor(128, 128, 128), QColor(224, 224, 224)},
    };
    for (const Look& look : looks) {
        const QWidget* element = find<QWidget>(QString::fromLatin1(look.name));
        ASSERT_NE(element, nullptr);
        if (look.background.isValid()) {
            // A child widget paints the palette's Window colour behind itself only with
            // autoFillBackground set, so the right colour in the palette is not enough.
            EXPECT_TRUE(element->autoFillBackground()) << look.name;
            EXPECT_EQ(element->palette().color(QPalette::Window), look.background) << look.name;
        } else {
            // Unfilled, the element lets its parent's colour show through.
            EXPECT_FALSE(element->autoFillBackground()) << look.name;
        }
        if (look.text.isValid()) {
            EXPECT_EQ(element->palette().color(QPalette::WindowText), look.text) << look.name;
        }
    }
}

struct Type {
    const char* name;
    // The sizes used are multiples of 0.75 point, which is one pixel at 96 dots an inch: 8.25
    // points are 11 pixels and 14.25 are 19.
    double points;
    bool bold;
};

TEST_F(LayoutTest, Fonts) {
    const Type types[] = {
        {"lblLogo", 13.5, true},    {"txtNaziv", 8.25, true},  {"lblProjekt", 8.25, true},
        {"lblSlijed", 14.25, true}, {"lblPv", 8.25, true},     {"txtPV", 12.0, false},
        {"lblValuta", 9.75, true},  {"lblOkvir", 6.75, false}, {"lblM", 9.75, true},
        {"lblFmax", 8.25, true},    {"lblUk", 9.75, true},     {"lblNadz", 12.0, true},
        {"lblMaskaF", 14.25, true}, {"lblnf_0", 8.25, false}};
    for (const Type& type : types) {
        const QFont font = find<QWidget>(QString::fromLatin1(type.name))->font();
        // pointSizeF returns -1 for a font sized in pixels, so these fonts have to be set in
        // points.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), type.points) << type.name;
        EXPECT_EQ(font.bold(), type.bold) << type.name;
    }
}

TEST_F(LayoutTest, RightHandRegionsStackBackgroundPanelPhasesStrip) {
    // Qt keeps sibling widgets in stacking order with the lowest first, so a higher index is drawn
    // on top.
    const QObjectList& order = window().centralWidget()->children();
    auto place = [&](const char* name) {
        // indexOf searches direct children only, so the four regions have to be siblings under the
        // central widget.
        return order.indexOf(find<QWidget>(QString::fromLatin1(name)));
    };
    EXPECT_LT(place("lblMaskaF"), place("picNdzr"));
    EXPECT_LT(place("picNdzr"), place("fraFaze"));
    // The order matters because the two overlap: the phases end at 375 + 3435 = 3810 twips and the
    // strip starts at 3780, two pixels higher.
    EXPECT_LT(place("fraFaze"), place("picCijena"));
    // Shown phases cover the panel and the mask completely. By the design the panel's right edge,
    // 5565 + 5100 = 10665 twips, stays inside that of the phases, 5100 + 6060 = 11160.
    const QRect phases = find<QWidget>(u"fraFaze"_s)->geometry();
    EXPECT_TRUE(phases.contains(find<QWidget>(u"picNdzr"_s)->geometry()));
    EXPECT_TRUE(phases.contains(find<QWidget>(u"lblMaskaF"_s)->geometry()));
}

TEST_F(LayoutTest, TheMenuBarAndItsAccessKeys) {
    QStringList titles;
    for (const QAction* menu : window().menuBar()->actions()) {
        titles << menu->text();
    }
    // The texts are compared with their ampersands, so a moved access key fails just as a changed
    // word does.
    EXPECT_EQ(titles,
              (QStringList{u"&Datoteka"_s, u"P&rost. plan"_s, u"&Arhitekti"_s, u"&Građ. inž."_s,
                           u"&Str. inž"_s, u"&El. inž."_s, u"Ela&borati"_s, u"&Nadzor i savjet"_s,
                           u"P&ostavke"_s, u"&Pomoć"_s}));
    // Lists one level of a menu: a submenu counts as a single item, and its contents need a call
    // of their own, as mnuDI and mnuDP get below.
    auto items = [&](const char* menu) {
        QStringList texts;
        for (const QAction* item : find<QMenu>(QString::fromLatin1(menu))->actions()) {
            texts << (item->isSeparator() ? u"-"_s : item->text());
        }
        return texts;
    };
    EXPECT_EQ(items("mnuD"),
              (QStringList{u"Sp&remi izračun…"_s, u"Spremi &kao…"_s, u"O&tvori izračun…"_s,
                           u"Ne&davni izračuni"_s, u"Re&gistar ponuda…"_s, u"-"_s, u"&Cijena"_s,
                           u"-"_s, u"&Ponuda"_s, u"-"_s, u"Ispis - &odabir"_s,
                           u"Pregled - oda&bir"_s, u"&Slika okna"_s, u"-"_s, u"Cns - cjena &NS"_s,
                           u"-"_s, u"Ipv - izračun P&V"_s, u"-"_s, u"&Izlaz"_s}));
    EXPECT_EQ(items("mnuDI"), (QStringList{u"&Usluge"_s, u"Po&hrana"_s, u"Spremi kao &PDF…"_s,
                                           u"Ispis &dokumenta…"_s, u"U&vid"_s, u"&Ispis"_s, u"-"_s,
                                           u"&Krivulja norma sati"_s, u"Ciljana &cijena…"_s}));
    EXPECT_EQ(items("mnuDP"), (QStringList{u"&Stvaranje"_s, u"U&vid"_s, u"&Zatvaranje"_s,
                                           u"Spremi kao &PDF…"_s, u"Ispis &dokumenta…"_s}));
    EXPECT_EQ(items("mnuN"), (QStringList{u"&Nadzor"_s, u"&Savjetovanje"_s}));
    EXPECT_EQ(items("mnuO"),
              (QStringList{u"&Cijena norma sata"_s, u"&Stopa poreza"_s, u"Podaci &ureda"_s, u"-"_s,
                           u"Plosne &tipke"_s, u"Obračun u &eurima"_s, u"-"_s,
                           u"CNs, &jednokratna"_s, u"-"_s, u"&Željena valuta"_s}));
    EXPECT_EQ(items("mnuP"),
              (QStringList{u"Pravilnici, skraćeni sadržaj"_s, u"Propisi, ovisno o usluzi, F2"_s,
                           u"Odstupanja i primjedbe"_s, u"-"_s, u"Upute za korištenje"_s, u"-"_s,
                           u"Pravilnici u PD&F obliku"_s, u"-"_s, u"Vesk na &Web-u"_s,
                           u"Ima li &dogradnja"_s, u"-"_s, u"&O programu"_s}));
    EXPECT_EQ(items("mnuGNiskogradnja").size(), 7);

    // Within the file menu and its submenus, each access key opens one item.
    for (const char* menu : {"mnuD", "mnuDI", "mnuDP", "mnuDSO"}) {
        // A new map for each menu, since the same letter may serve again in another menu.
        QMap<QChar, QString> byKey;
        for (const QAction* item : find<QMenu>(QString::fromLatin1(menu))->actions()) {
            const qsizetype amp = item->text().indexOf(u'&');
            // A text without an ampersand, or with nothing after it, has no access key to compare.
            if (amp < 0 || amp + 1 >= item->text().size()) {
                continue;
            }
            // Case is dropped because access keys ignore it: "&Cijena" would clash with an item
            // marked at a small c.
            const QChar key = item->text()[amp + 1].toLower();
            EXPECT_FALSE(byKey.contains(key)) << menu << ": " << item->text().toStdString()
                                              << " and " << byKey.value(key).toStdString();
            byKey.insert(key, item->text());
        }
    }
}

// The items under a menu path, by their texts ("-" for a separator).
QList<QAction*> itemsAt(QMenuBar* bar, const QStringList& path) {
    // Starts at the bar and goes one menu deeper for each title, so an empty path returns the
    // bar's own entries.
    QList<QAction*> items = bar->actions();
    for (const QString& title : path) {
        // The title must match exactly, ampersand included, and the item must open a menu; a plain
        // item with the same text is passed over.
        const auto menu = std::find_if(items.begin(), items.end(), [&](QAction* a) {
            return a->menu() != nullptr && a->text() == title;
        });
        if (menu == items.end()) {
            // A title that is not found ends the walk with an empty list, so the caller counts 0
            // items and reports the row by its path.
            return {};
        }
        items = (*menu)->menu()->actions();
    }
    return items;
}

TEST_F(LayoutTest, EveryServiceRowHasOneMenuItemAndEveryNameIsUnique) {
    QSet<QString> names;
    // The search goes through all levels below the window; actions without an object name are left
    // out, since they would all share the empty one.
    for (const QAction* item : window().findChildren<QAction*>()) {
        if (!item->objectName().isEmpty()) {
            EXPECT_FALSE(names.contains(item->objectName())) << item->objectName().toStdString();
            names.insert(item->objectName());
        }
    }
    for (const ServiceRow& row : catalogueRows()) {
        if (row.family == ServiceFamily::Supervision) {
            continue;
        }
        const QList<QAction*> items = itemsAt(window().menuBar(), row.menuPath);
        // Counted rather than merely found, so a second item with the same caption fails as a
        // missing one does.
        const auto count = std::count_if(items.begin(), items.end(),
                                         [&](QAction* a) { return a->text() == row.menuCaption; });
        EXPECT_EQ(count, 1) << (row.menuPath.join(u'/') + u'/' + row.menuCaption).toStdString();
    }
    // A sample of fixed names. The tests look items up by name, mnuAvisoko and mnuPPZ among them,
    // so a renamed item would break more than this check.
    for (const char* name : {"mnuAvisoko", "mnuGvoda_0", "mnuGvoda_1", "mnuEinst_5", "mnuKonzA_2",
                             "mnuKonzE", "mnuPPZ", "mnuGNzelje"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    }
}

// A menu item and the number of the toolbar button it has to press.
struct PressedBy {
    const char* item;
    int button;
};

TEST_F(LayoutTest, MenuItemsAndKeysPressTheirToolbarButtons) {
    std::vector<int> pressed;
    // The recorder takes the place of the window's own dispatcher and only notes the number, so no
    // answers for boxes are queued in this test.
    window().setToolbarDispatcher([&](int index) { pressed.push_back(index); });
    const PressedBy items[] = {{"mnuDIusluga", 0},   {"mnuDIPohrana", 13},  {"mnuDIUvid", 14},
                               {"mnuDIspis", 18},    {"mnuDStvaranje", 15}, {"mnuDUvid", 16},
                               {"mnuDPZatvori", 17}, {"mnuDSOI", 19},       {"mnuDNs", 21},
                               {"mnuDIPT", 20},      {"mnuPupute", 24}};
    // Grown in step with the presses, so the comparison at the end covers their order as well: a
    // press that arrives twice shifts all that follow.
    std::vector<int> expected;
    for (const PressedBy& item : items) {
        choose(QString::fromLatin1(item.item));
        expected.push_back(item.button);
    }
    // The key is sent to a text box, so it has to work while the user is typing, and it gives the
    // same 24 as the item mnuPupute.
    QTest::keyClick(find<QWidget>(u"txtNaziv"_s), Qt::Key_F4);
    expected.push_back(24);
    // A label can press a button too: this one stands for number 12, whose tip is "Odabir Ns".
    click(u"lblSumaNs"_s);
    expected.push_back(12);
    click(u"cmd_7"_s);
    expected.push_back(7);
    // The whole run reads 0, 13, 14, 18, 15, 16, 17, 19, 21, 20 and 24 from the menu, then 24, 12
    // and 7.
    EXPECT_EQ(pressed, expected);
}

TEST_F(LayoutTest, EveryMenuItemHasItsCommand) {
    for (int i = 0; i < kMenuCommandCount; ++i) {
        // The cast relies on the MenuCommand values running from 0 to kMenuCommandCount - 1
        // without gaps.
        const QAction* item = window().mainMenu().action(static_cast<MenuCommand>(i));
        // An item left out for want of a setting (the product page) is not shown at all.
        EXPECT_TRUE(item->isEnabled() || !item->isVisible()) << item->objectName().toStdString();
    }
    EXPECT_EQ(find<QAction>(u"mnuPstand"_s)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(find<QAction>(u"mnuPodstup"_s)->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(find<QAction>(u"mnuPupute"_s)->shortcut(), QKeySequence(Qt::Key_F4));
}

} // namespace
} // namespace vesk::window_testing
