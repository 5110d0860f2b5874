/*
 * Resizes the real window and compares places, sizes and fonts with values worked out from the
 * design's twips. The outer width has a minimum, the height follows the width, and the elements
 * scale by factors relative to the inner size captured at the first layout. Expected values are
 * computed from the window's size after each resize, because the window may correct what was asked
 * for. Menu choices then switch the category columns and the phase mask, whose places must hold at
 * several widths.
 */
#include "WindowFixture.h"
#include "engine/Rounding.h"
#include "gui/window/Twips.h"

#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

// Rounds where a bare cast would cut off the fraction: 101 pixels at 1.5 are 151.5 and become 152,
// not 151.
int scaled(int pixels, double scale) {
    return static_cast<int>(roundHalfEven(pixels * scale));
}

class ResizeTest : public WindowTest {
protected:
    // The inner area at the design's ratio, the bars at their own heights.
    int ratioHeight() {
        // The status bar counts with its preferred height, not its current one, so a bar squeezed
        // by the layout makes the comparison fail.
        return window().menuBar()->height() + window().statusBar()->sizeHint().height() +
               scaled(window().width(), window().resizer().ratio());
    }
    // Includes the window manager's frame, which width() leaves out; the minimum of 751 applies to
    // this outer width.
    int outerWidth() { return window().frameGeometry().width(); }
    // Gives elements with different parents one coordinate system. The ancestor must really be
    // above the element in the widget tree, as mapTo() requires.
    QRect in(const QString& name, const QWidget* ancestor) {
        const QWidget* element = find<QWidget>(name);
        return {element->mapTo(ancestor, QPoint(0, 0)), element->size()};
    }
};

TEST_F(ResizeTest, TheFirstLayoutWidensTheDesignToTheMinimum) {
    // At 15 twips to the pixel, 11265 / 15 = 751.
    EXPECT_EQ(outerWidth(), 751); // 11265 twips
    EXPECT_EQ(window().height(), ratioHeight());
    EXPECT_TRUE(window().resizer().hasCaptured());
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.0);
}

TEST_F(ResizeTest, NarrowerSnapsBackAndTheHeightFollowsTheWidth) {
    resizeTo(600, 400);
    EXPECT_EQ(outerWidth(), 751);
    EXPECT_EQ(window().height(), ratioHeight());
    const int width = window().width();
    resizeTo(width, 500); // the height alone
    EXPECT_EQ(window().width(), width);
    EXPECT_EQ(window().height(), ratioHeight());
    resizeTo(1000, 200);
    EXPECT_EQ(window().width(), 1000);
    EXPECT_EQ(window().height(), ratioHeight());
}

// Across by the inner width, down by the inner height (the menu bar keeps its own), the fonts
// by the smaller of the two.
TEST_F(ResizeTest, ElementsAndFontsScaleWithTheWindow) {
    const QSize captured = window().resizer().capturedInnerSize();
    // Divided by 15, the four numbers are 340, 25, 404 and 229 pixels at scale 1.
    const QRect phases = twipsRect(5100, 375, 6060, 3435);
    // The captured width comes last, so the loop ends at scale 1, which the check after it relies
    // on. Growing and shrinking first also shows that the factors do not accumulate.
    for (const int width : {1100, 900, captured.width()}) {
        resizeTo(width, 300);
        // Taken from the actual inner area, whose height is rounded to whole pixels, so the two
        // factors can differ slightly.
        const double xs = window().centralWidget()->width() / double(captured.width());
        const double ys = window().centralWidget()->height() / double(captured.height());
        EXPECT_DOUBLE_EQ(window().layoutScale(), xs);
        EXPECT_DOUBLE_EQ(window().resizer().scaleY(), ys);
        EXPECT_EQ(find<QWidget>(u"fraFaze"_s)->geometry(),
                  QRect(scaled(phases.x(), xs), scaled(phases.y(), ys), scaled(phases.width(), xs),
                        scaled(phases.height(), ys)));
        const double fontScale = std::min(xs, ys);
        EXPECT_DOUBLE_EQ(find<QWidget>(u"lblSlijed"_s)->font().pointSizeF(), 14.25 * fontScale);
        EXPECT_DOUBLE_EQ(find<QWidget>(u"txtPV"_s)->font().pointSizeF(), 12.0 * fontScale);
        EXPECT_DOUBLE_EQ(find<QWidget>(u"lblOkvir"_s)->font().pointSizeF(), 6.75 * fontScale);
    }
    EXPECT_DOUBLE_EQ(window().layoutScale(), 1.0);
}

TEST_F(ResizeTest, TheWindowKeepsItsLeftMarginWhileTheScreenHasRoom) {
    // resizeTo() takes the inner width while the screen limit concerns the outer one, so the frame
    // is subtracted from each target.
    const int frame = outerWidth() - window().width();
    resizeTo(1900 - frame, 300); // 1900 + 80 > 1920
    EXPECT_EQ(window().frameGeometry().left(), 0);
    // 1840 + 80 = 1920 would just fit, but the window already stands at the left edge and is not
    // moved back. The case depends on the step before it.
    resizeTo(1840 - frame, 300); // exactly the screen: stays where it is
    EXPECT_EQ(window().frameGeometry().left(), 0);
    // 1000 + 80 leaves room again, so the window returns to its starting margin of 80.
    resizeTo(1000, 300);
    EXPECT_EQ(window().frameGeometry().left(), 80);
    EXPECT_EQ(window().frameGeometry().top(), 140);
}

// However tall the platform draws the menu bar, the status line keeps its height and the
// inner area its ratio; maximised, the elements fill the screen.
TEST_F(ResizeTest, TheStatusLineKeepsItsHeightAndAMaximisedWindowIsFilled) {
    QStatusBar* status = window().statusBar();
    // Measured before the menu bar grows, so it can serve as the reference for the rest of the
    // test.
    const int statusHeight = status->sizeHint().height();
    window().menuBar()->setMinimumHeight(window().menuBar()->height() + 12);
    resizeTo(900, 300);
    EXPECT_EQ(status->height(), statusHeight);
    // QRect::bottom() is top + height - 1, so the last pixel row of a window of height h is h - 1.
    EXPECT_EQ(status->geometry().bottom(), window().height() - 1);
    EXPECT_EQ(window().centralWidget()->height(),
              scaled(window().width(), window().resizer().ratio()));

    window().showMaximized();
    // Maximising takes effect through later window events, so state and geometry are read only
    // after this wait.
    window_driver::settle(100);
    ASSERT_TRUE(window().isMaximized());
    const QRect screen = window().screen()->availableGeometry();
    // A loose bound: with 1080 available rows the window must be taller than 810.
    EXPECT_GT(window().height(), screen.height() * 3 / 4);
    EXPECT_EQ(status->height(), statusHeight);
    const QWidget* lowest = find<QWidget>(u"fraFaze"_s);
    const double ys = window().resizer().scaleY();
    // A maximised window no longer follows the design's ratio, so the vertical factor must come
    // from the height it really has.
    EXPECT_DOUBLE_EQ(ys, window().centralWidget()->height() /
                             double(window().resizer().capturedInnerSize().height()));
    EXPECT_GT(lowest->geometry().bottom(), window().centralWidget()->height() / 2);
    EXPECT_EQ(window().frameGeometry().left(), screen.left());
    window().showNormal();
    window_driver::settle(100);
    EXPECT_EQ(window().height(), ratioHeight());
}

TEST_F(ResizeTest, SixCategoryColumnsStaySeparateAtEverySize) {
    choose(u"mnuEinst_0"_s);
    // Left edges in twips: at scale 1 they are 8, 38, 69, 100, 130 and 162 pixels.
    const std::array<int, 6> lefts{120, 570, 1035, 1500, 1950, 2430};
    for (const int width : {751, 900, 1300, 1700}) {
        resizeTo(width, 300);
        const double xs = window().layoutScale();
        for (int k = 0; k < 6; ++k) {
            const auto* option = find<QRadioButton>(u"optK_%1"_s.arg(k));
            EXPECT_TRUE(option->isVisible()) << k;
            EXPECT_NEAR(option->x(), twipsToPixels(lefts[static_cast<size_t>(k)]) * xs, 1.0)
                << "option " << k << " at width " << width;
            // Options count from 0 and the numerals from 1, so option k belongs to lblK(k + 1).
            // The first column has no left neighbour to compare with.
            if (k > 0) {
                const auto* before = find<QRadioButton>(u"optK_%1"_s.arg(k - 1));
                EXPECT_LT(before->geometry().right(), option->x()) << k << " at " << width;
                const auto* numeral = find<QLabel>(u"lblK%1"_s.arg(k + 1));
                EXPECT_LT(find<QLabel>(u"lblK%1"_s.arg(k))->x(), numeral->x());
            }
        }
    }
    // Column V moves from 1950 to 2400 twips, from 130 to 160 pixels at scale 1, so a place left
    // over from six columns would fail.
    choose(u"mnuAvisoko"_s); // back to five: VI hidden, V at its five-column place
    EXPECT_FALSE(find<QWidget>(u"optK_5"_s)->isVisible());
    EXPECT_NEAR(find<QWidget>(u"optK_4"_s)->x(), twipsToPixels(2400) * window().layoutScale(), 1.0);
}

TEST_F(ResizeTest, TheMaskKeepsTheUnusedPhaseRowsCovered) {
    // Rows 0 to 2 stay in use, and the mask has to hide rows 3 to 7.
    choose(u"mnuGtlo"_s); // three phases
    const QWidget* phases = find<QWidget>(u"fraFaze"_s);
    for (const int width : {751, 1000, 1500}) {
        resizeTo(width, 300);
        const QWidget* mask = find<QWidget>(u"fraMaskaFaza"_s);
        ASSERT_TRUE(mask->isVisible());
        // 1440 twips are 96 pixels, scaled by the vertical factor only.
        EXPECT_EQ(mask->y(), scaled(twipsToPixels(1440), window().resizer().scaleY()));
        const QRect cover = mask->geometry();
        EXPECT_LE(in(u"lblnf_2"_s, phases).bottom(), cover.top()) << width;
        for (int row = 3; row < 8; ++row) {
            for (const QString& cell :
                 {u"lblnf_%1"_s, u"lblFc_%1"_s, u"lblNs_%1"_s, u"lblFcm_%1"_s}) {
                const QRect at = in(cell.arg(row), phases);
                // Only the part inside the frame needs covering, since Qt clips a child at its
                // parent's edges.
                EXPECT_TRUE(cover.contains(at.intersected(phases->rect())))
                    << cell.arg(row).toStdString() << " at " << width;
            }
        }
    }
    // For sibling widgets the order of children is the stacking order, the last on top. The mask
    // must come after picNsIznos to be drawn over it.
    const QObjectList& stack = phases->children();
    EXPECT_GT(stack.indexOf(find<QWidget>(u"fraMaskaFaza"_s)),
              stack.indexOf(find<QWidget>(u"picNsIznos"_s)));
    choose(u"mnuAvisoko"_s);
    EXPECT_FALSE(find<QWidget>(u"fraMaskaFaza"_s)->isVisible());
}

} // namespace
} // namespace vesk::window_testing
