/*
 * Drives the toolbar of the real main window and checks its flat look, its highlight under the
 * pointer and its icons. The flat look is followed from the menu item through the stored setting
 * to the buttons' masks, also across a restart. The highlight is tested both through the timer
 * that follows the cursor and by calling the toolbar directly. The icons are compared pixel for
 * pixel with what Qt draws from the same SVG resources.
 */
#include "gui/window/Toolbar.h"

#include "WindowFixture.h"
#include "gui/window/HoverHighlight.h"
#include "gui/window/MainMenu.h"
#include "gui/window/SvgIcon.h"
#include "gui/window/SvgPicture.h"
#include "gui/window/ToolbarButtonWidget.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QRegion>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

class ToolbarTest : public WindowTest {
protected:
    QString stored() { return m_settings.read(u"Izgled"_s); }
    // Flat buttons are cut by a mask that leaves out 3 px on each side, so a button 30 px wide
    // shows columns 3 to 26. An empty region means no mask is set and the whole button shows.
    void expectFlat(bool flat) {
        EXPECT_EQ(window().mainMenu().flatButtons()->isChecked(), flat);
        for (int i = 0; i < kToolbarButtons; ++i) {
            const ToolbarButtonWidget* button = window().toolbar().button(i);
            const QRegion inner =
                flat ? QRegion(3, 3, button->width() - 6, button->height() - 6) : QRegion();
            EXPECT_EQ(button->mask(), inner) << "button " << i;
        }
    }
    QPoint centreOf(int index) {
        const ToolbarButtonWidget* button = window().toolbar().button(index);
        return button->mapToGlobal(button->rect().center());
    }
    // Returns the index of the highlighted button, or -1 when none is. On the way it checks that
    // the highlight flag and the cyan face agree, that the other faces are the plain grey, and
    // that no second button is lit.
    int lit() {
        int index = -1;
        for (int i = 0; i < kToolbarButtons; ++i) {
            const ToolbarButtonWidget* button = window().toolbar().button(i);
            const QColor face = button->palette().color(QPalette::Button);
            EXPECT_EQ(button->isHighlighted(), face == QColor(0, 255, 255)) << i;
            if (button->isHighlighted()) {
                EXPECT_EQ(index, -1) << "two buttons lit";
                index = i;
            } else {
                EXPECT_EQ(face, QColor(224, 224, 224)) << i;
            }
        }
        return index;
    }
};

TEST_F(ToolbarTest, FlatButtonsAreStoredAndComeBackAfterARestart) {
    expectFlat(false);
    choose(u"mnuOPlosne"_s);
    expectFlat(true);
    EXPECT_EQ(stored(), u"1"_s);
    resizeTo(1200, 0); // flat at the new size
    // The button has to be wider than 24 px here, so that the next check proves the mask was cut
    // anew for the larger button.
    EXPECT_GT(window().toolbar().button(0)->width(), 24);
    expectFlat(true);
    restart();
    expectFlat(true);
    choose(u"mnuOPlosne"_s);
    expectFlat(false);
    EXPECT_EQ(stored(), u"0"_s);
    restart();
    expectFlat(false);
}

TEST_F(ToolbarTest, TheButtonUnderThePointerTurnsCyanWithinATenthOfASecond) {
    EXPECT_TRUE(window().hoverHighlight().isActive());
    EXPECT_EQ(window().hoverHighlight().interval(), 100);
    QCursor::setPos(centreOf(3));
    // The wait is longer than the 100 ms interval, so the timer fires at least once after the
    // cursor has moved.
    window_driver::settle(150);
    EXPECT_EQ(lit(), 3);
    QCursor::setPos(centreOf(17));
    window_driver::settle(150);
    EXPECT_EQ(lit(), 17);
    QCursor::setPos(window().toolbar().mapToGlobal(QPoint(0, 200)));
    window_driver::settle(150);
    EXPECT_EQ(lit(), -1);
}

TEST_F(ToolbarTest, TheButtonsEdgesCount) {
    const ToolbarButtonWidget* first = window().toolbar().button(0);
    // Qt's last pixel is at width - 1, so this point lies one past it in both directions and must
    // still count as the button. For a width of 24, x = 24 is a hit and x = 25 is not.
    const QPoint corner = first->mapToGlobal(QPoint(first->width(), first->height()));
    // No events run between these calls and the checks; a tick of the hover timer would set the
    // highlight by the real cursor again.
    window().toolbar().highlightAt(corner);
    EXPECT_EQ(lit(), 0);
    window().toolbar().highlightAt(corner + QPoint(1, 0));
    EXPECT_EQ(lit(), -1);
}

// The toolbar's icons are the pictures Qt's own SVG icon engine draws, in every mode, at the
// designed size, the sizes a rescale gives and the size the window draws them now.
TEST_F(ToolbarTest, IconsAreTheSvgEnginesPictures) {
    for (int i = 0; i < kToolbarButtons; ++i) {
        const QString path = u":/toolbar/cmd_%1.svg"_s.arg(i);
        const QIcon own = svgIcon(path);
        const QIcon qts(path);
        // Two icons that both failed to load would give equal empty pictures, so the reference has
        // to be a real icon before anything is compared.
        ASSERT_FALSE(qts.isNull()) << path.toStdString();
        const QSize drawn = window().toolbar().button(i)->iconSize();
        for (const QSize size : {QSize(18, 18), QSize(23, 23), QSize(40, 25), drawn}) {
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(own.actualSize(size, mode), qts.actualSize(size, mode)) << i;
                EXPECT_EQ(own.pixmap(size, mode).toImage(), qts.pixmap(size, mode).toImage())
                    << "icon " << i << " at " << size.width() << "x" << size.height() << " in mode "
                    << mode;
            }
        }
    }
}

// The first paint copies the pictures drawn at build time, which are Qt's own: were the
// window to start with icons of another size, every icon would be read and drawn again.
TEST_F(ToolbarTest, TheIconsAreDrawnAheadAtTheSizeTheWindowStartsWith) {
    for (int i = 0; i < kToolbarButtons; ++i) {
        const QString path = u":/toolbar/cmd_%1.svg"_s.arg(i);
        // The picture drawn ahead lies in the resources beside its SVG, under the same name with
        // .drawn added.
        QFile file(path + u".drawn"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << i;
        const DrawnAhead drawn = readDrawnAhead(file.readAll());
        ASSERT_EQ(drawn.pictures.size(), 1) << i;
        const QSize size = window().toolbar().button(i)->iconSize();
        // The engine may return a smaller size than it is asked for, to keep the SVG's
        // proportions, so the stored picture is measured against the actual size.
        const QSize actual = QIcon(path).actualSize(size);
        EXPECT_EQ(drawn.pictures.first().size(), actual) << i;
        EXPECT_EQ(drawn.pictures.first().toImage(), QIcon(path).pixmap(size).toImage()) << i;
    }
}

} // namespace
} // namespace vesk::window_testing
