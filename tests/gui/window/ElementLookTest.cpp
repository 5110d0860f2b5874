/*
 * Checks how elements look rather than what they say, by measuring marks and fonts at two window
 * sizes and by reading drawn pixels and palette colours. The first test compares one set of
 * measurements before, during and after an enlargement. The second chooses a service with three
 * categories and compares the last usable one with the first unusable one.
 */
#include "WindowFixture.h"
#include "catalogue/Catalogue.h"
#include "gui/window/ScaledIndicator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

using ElementLookTest = WindowTest;

// One set of measurements: mark widths in pixels for four kinds of button, then the font and
// height of the menu bar.
struct Sizes {
    int option;
    int scale;
    int phaseBox;
    int supervision;
    double menuPoints;
    int menuHeight;
};

TEST_F(ElementLookTest, MarksAndTheMenuBarGrowWithTheWindow) {
    auto measure = [this] {
        return Sizes{indicatorRect(*find<QAbstractButton>(u"optK_0"_s)).width(),
                     indicatorRect(*find<QAbstractButton>(u"optM_0"_s)).width(),
                     indicatorRect(*find<QAbstractButton>(u"chkF_0"_s)).width(),
                     indicatorRect(*find<QAbstractButton>(u"optNdz_0"_s)).width(),
                     window().menuBar()->font().pointSizeF(),
                     window().menuBar()->height()};
    };
    const Sizes normal = measure();
    // Sets a floor for the unscaled mark, since the comparisons below are only relative and would
    // also hold for a tiny one.
    EXPECT_GE(normal.option, 12);
    resizeTo(1300, 600);
    // 1300 / 751 is about 1.73, so growth by a half, as asked below, leaves room for rounding to
    // whole pixels. In whole numbers a mark of 13 must reach 13 * 3 / 2 = 19.
    ASSERT_GT(window().layoutScale(), 1.5);
    const Sizes enlarged = measure();
    EXPECT_GE(enlarged.option, normal.option * 3 / 2);
    EXPECT_GE(enlarged.scale, normal.scale * 3 / 2);
    EXPECT_GE(enlarged.phaseBox, normal.phaseBox * 3 / 2);
    EXPECT_GE(enlarged.supervision, normal.supervision * 3 / 2);
    EXPECT_GT(enlarged.menuPoints, normal.menuPoints * 1.4);
    EXPECT_GT(enlarged.menuHeight, normal.menuHeight);
    // Below the taller bar the inner area still holds the whole layout.
    EXPECT_TRUE(
        window().centralWidget()->rect().contains(find<QWidget>(u"picCijena"_s)->geometry()));

    resizeTo(751, 300);
    // Going back to the normal width must give the first sizes again, so scaling has to start from
    // the design and not from the last size. The font may differ by a small rounding.
    EXPECT_EQ(measure().option, normal.option);
    EXPECT_NEAR(measure().menuPoints, normal.menuPoints, 0.3);
}

// The grey of the darkest pixel the element draws: its mark's outline.
int darkest(QWidget* element) {
    const QImage picture = element->grab().toImage();
    // Starts at white, so an element that draws nothing dark gives 255.
    int found = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            found = std::min(found, qGray(picture.pixel(x, y)));
        }
    }
    return found;
}

TEST_F(ElementLookTest, CategoriesThatCannotBeChosenStandApart) {
    const auto rows = catalogueRows();
    // The row is searched by its properties, so the test does not hang on one particular service.
    const auto three = std::find_if(rows.begin(), rows.end(), [](const ServiceRow& row) {
        return row.family == ServiceFamily::Design && row.topCategory == 3;
    });
    ASSERT_NE(three, rows.end());
    emit window().serviceChosen(*three);
    window_driver::settle();
    // The options count from 0, so index 2 is the third category and index 3 the first beyond it.
    // The numerals below count from 1, so lblK3 belongs to optK_2.
    auto* usable = find<QWidget>(u"optK_2"_s);
    auto* unusable = find<QWidget>(u"optK_3"_s);
    ASSERT_TRUE(usable->isEnabled());
    ASSERT_FALSE(unusable->isEnabled());
    // A higher grey value is lighter. The margin of 60 out of 255 asks for a difference that can
    // be seen, not just measured.
    EXPECT_GT(darkest(unusable), darkest(usable) + 60);

    const QLabel* numeralIII = find<QLabel>(u"lblK3"_s);
    const QLabel* numeralIV = find<QLabel>(u"lblK4"_s);
    EXPECT_TRUE(numeralIII->isEnabled());
    EXPECT_FALSE(numeralIV->isEnabled());
    // The colour groups are named outright, so the result does not depend on whether the test
    // window is active.
    const QColor shown = numeralIII->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor greyed = numeralIV->palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_GT(qGray(greyed.rgb()) - qGray(shown.rgb()), 100);
}

} // namespace
} // namespace vesk::window_testing
