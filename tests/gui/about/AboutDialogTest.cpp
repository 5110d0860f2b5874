/*
 * Checks the about box through its child widgets, found by object name, and through a recording
 * desktop that stands in for the real browser and mail program. Most tests share a fixture whose
 * dialog has both a web and a mail address and is already on show; those that need other addresses
 * or a parent window build a dialog of their own. They cover the layout in pixels, the texts and
 * colours, the links under the mouse, the keys that close the box, and what a click on each link
 * opens.
 */
#include "gui/about/AboutDialog.h"

#include "FakeDesktops.h"
#include "shell/MainCaption.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using testing_support::RecordingDesktop;

const ProgramVersion kVersion{1, 2, 0};

class AboutDialogTest : public testing::Test {
protected:
    AboutDialogTest()
        : m_dialog({mainWindowCaption(kVersion), kVersion, QStringLiteral("https://www.vesk.hr/"),
                    QStringLiteral("info@vesk.hr")},
                   m_desktop) {
        // Shown at once, because the tests ask isVisible(), which is false for every child of a
        // hidden window.
        m_dialog.show();
    }

    // EXPECT is used because ASSERT can stand only in a function that returns void. After a
    // missing label is recorded the caller gets null, so a test that wants to go on must check the
    // result, as the element loop does.
    QLabel* label(const char* name) const {
        auto* found = m_dialog.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // WindowText is the palette role in which a QLabel draws its text.
    static QColor textColour(const QWidget* widget) {
        return widget->palette().color(QPalette::WindowText);
    }

    // Declared before the dialog, which is given it: members are built in this order and destroyed
    // in reverse, so the desktop outlives the dialog.
    RecordingDesktop m_desktop;
    AboutDialog m_dialog;
};

// One expected place: left, top, width and height in pixels, relative to the parent widget. A left
// of 140, for example, is what 2100 twips give.
struct ElementCase {
    const char* name;
    QRect pixels; // twips / 15
};

TEST_F(AboutDialogTest, PlacesEveryElementAtItsTwipsOverFifteen) {
    EXPECT_EQ(m_dialog.size(), QSize(367, 160));
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral(" O PROGRAMU"));
    const ElementCase elements[] = {
        {"lblTitle", {140, 40, 222, 24}},    {"lblOpis", {140, 64, 222, 49}},
        {"lblVersion", {200, 113, 114, 15}}, {"lblW", {4, 120, 28, 13}},
        {"lblWeb", {39, 119, 145, 13}},      {"lblCopr", {4, 140, 47, 13}},
        {"lblEmail", {56, 139, 147, 13}},    {"imgEmblem", {236, 14, 30, 18}},
        {"lblEuro", {4, 10, 132, 104}},
    };
    // A missing label is recorded by `label` and skipped here, so one run reports on all the
    // elements.
    for (const ElementCase& e : elements) {
        if (QLabel* found = label(e.name)) {
            EXPECT_EQ(found->geometry(), e.pixels) << e.name;
        }
    }
    auto* close = m_dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->geometry(), QRect(273, 133, 80, 23));
    // text() keeps the ampersand that marks the access key, so it is part of the expected string.
    EXPECT_EQ(close->text(), QStringLiteral("&Izlaz"));
    EXPECT_TRUE(close->isDefault());
    EXPECT_FALSE(label("imgEmblem")->pixmap().isNull());
}

TEST_F(AboutDialogTest, ShowsTheTitleDescriptionVersionAndLinks) {
    EXPECT_EQ(label("lblTitle")->text(), QStringLiteral("Vesk"));
    EXPECT_EQ(label("lblOpis")->text(),
              QStringLiteral(" Vesk - program za izračun norma sati i cijene usluge ovlaštenih "
                             "arhitekata i inženjera"));
    EXPECT_EQ(label("lblVersion")->text(), QStringLiteral("Inačica 1.2.0"));
    EXPECT_EQ(label("lblWeb")->text(), QStringLiteral("https://www.vesk.hr/"));
    EXPECT_EQ(label("lblEmail")->text(), QStringLiteral("info@vesk.hr"));

    EXPECT_EQ(textColour(label("lblTitle")), QColor(0, 0, 192));
    EXPECT_TRUE(label("lblTitle")->font().bold());
    EXPECT_EQ(label("lblTitle")->font().pointSizeF(), 18.0);
    EXPECT_EQ(textColour(label("lblOpis")), QColor(128, 0, 0));
    // 9.75 pt with Arial's metrics; smaller with a wider face, but always all of it.
    QLabel* description = label("lblOpis");
    EXPECT_LE(description->font().pointSizeF(), 9.75);
    EXPECT_TRUE(description->font().bold());
    // Wraps the text at the label's own width and measures the height it takes. The rectangle
    // returned may be taller than the one passed in, so text that would be cut off shows up as a
    // height above the label's, 49 pixels by the placement test.
    EXPECT_LE(description->fontMetrics()
                  .boundingRect(QRect(QPoint(), description->size()), Qt::TextWordWrap,
                                description->text())
                  .height(),
              description->height());
    EXPECT_EQ(textColour(label("lblVersion")), QColor(0, 0, 255));
    EXPECT_EQ(label("lblWeb")->cursor().shape(), Qt::PointingHandCursor);
}

// The euro's rate and how it enters the calculation, whole in its room.
TEST_F(AboutDialogTest, SaysHowTheEuroIsCounted) {
    // The rate is looked for as a part of the text, so the wording around it may change; the
    // height check below then shows whether the new wording still fits the label.
    QLabel* euro = label("lblEuro");
    ASSERT_NE(euro, nullptr);
    EXPECT_TRUE(euro->text().contains(QStringLiteral("1 € = 7,53450 kn")));
    const QRect needed = euro->fontMetrics().boundingRect(QRect(QPoint(), euro->size()),
                                                          Qt::TextWordWrap, euro->text());
    EXPECT_LE(needed.height(), euro->height());
}

TEST_F(AboutDialogTest, ALinkLightsUpUnderTheMouseAndReturnsWhenItLeaves) {
    for (const char* name : {"lblWeb", "lblEmail"}) {
        QLabel* link = label(name);
        EXPECT_FALSE(link->font().bold()) << name;
        EXPECT_TRUE(link->font().underline()) << name;
        EXPECT_EQ(textColour(link), QColor(0, 0, 192)) << name;

        // The events are made by hand, so the result does not depend on where the real pointer is.
        // sendEvent returns after the label has handled the event, so the font and colour can be
        // checked straight away.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(link, &enter);
        EXPECT_TRUE(link->font().bold()) << name;
        EXPECT_TRUE(link->font().underline()) << name;
        EXPECT_EQ(textColour(link), QColor(57, 109, 165)) << name;

        // Boldness and colour must both go back to their first values; a link that stayed lit
        // would fail here.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_FALSE(link->font().bold()) << name;
        EXPECT_EQ(textColour(link), QColor(0, 0, 192)) << name;
    }
}

TEST_F(AboutDialogTest, EscapeAndEnterClose) {
    QTest::keyClick(&m_dialog, Qt::Key_Escape);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    // The same dialog is shown again, since Escape hid it. The result must now change from
    // Rejected to Accepted, so the last check cannot pass on what the first key left behind.
    m_dialog.show();
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
}

TEST_F(AboutDialogTest, TheWebLinkOpensTheWebAddressAndTheBoxStays) {
    QTest::mouseClick(label("lblWeb"), Qt::LeftButton);
    // Comparing the whole list also shows that the address was opened once and nothing else with
    // it. The box staying open sets this link apart from the mail link, which closes it.
    EXPECT_EQ(m_desktop.opened, QStringList{"https://www.vesk.hr/"});
    EXPECT_TRUE(m_dialog.isVisible());
}

TEST(AboutDialogLinkTest, AnAddressThatIsNotSetIsNotShown) {
    RecordingDesktop desktop;
    AboutDialog dialog({mainWindowCaption(kVersion), kVersion, {}, QStringLiteral("info@vesk.hr")},
                       desktop);
    // Without show() every label would count as invisible, and the checks for hidden labels would
    // pass whatever the dialog did.
    dialog.show();
    auto visible = [&](const char* name) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->isVisible();
    };
    // The caption beside an address goes with it: lblW hides with lblWeb, and below lblCopr hides
    // with lblEmail.
    EXPECT_FALSE(visible("lblW"));
    EXPECT_FALSE(visible("lblWeb"));
    EXPECT_TRUE(visible("lblCopr"));
    EXPECT_TRUE(visible("lblEmail"));

    // The reverse case, with an address of two blanks: white space alone counts as not set.
    AboutDialog noMail({mainWindowCaption(kVersion), kVersion, QStringLiteral("https://vesk.hr/"),
                        QStringLiteral("  ")},
                       desktop);
    noMail.show();
    EXPECT_TRUE(noMail.findChild<QLabel*>(QStringLiteral("lblWeb"))->isVisible());
    EXPECT_FALSE(noMail.findChild<QLabel*>(QStringLiteral("lblCopr"))->isVisible());
    EXPECT_FALSE(noMail.findChild<QLabel*>(QStringLiteral("lblEmail"))->isVisible());
}

TEST(AboutDialogLinkTest, AWebLinkThatIsNotHttpIsNotOpened) {
    RecordingDesktop desktop;
    AboutDialog dialog({mainWindowCaption(kVersion), kVersion, QStringLiteral("file:///etc/passwd"),
                        QStringLiteral("info@vesk.hr")},
                       desktop);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("lblWeb")), Qt::LeftButton);
    // The click is made as on any web link, yet nothing may reach the desktop, because the address
    // has the scheme file.
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(AboutDialogTest, TheMailLinkOpensMailAndClosesTheBox) {
    QTest::mouseClick(label("lblEmail"), Qt::LeftButton);
    // The dialog is given the bare address and puts mailto: before it when the link is clicked.
    EXPECT_EQ(m_desktop.opened, QStringList{"mailto:info@vesk.hr"});
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(AboutDialogTest, AMailLinkThatFailsIsToldThenTheBoxCloses) {
    m_desktop.opens = false;
    QString title;
    QString text;
    // The click below does not return while the message box is open, so the inspection is queued
    // beforehand and runs in the box's own event loop. The texts are copied out, because the box
    // may be gone when they are compared.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // Closes the box by its only button, which Escape presses. Without this the click would
        // never return.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(label("lblEmail"), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral(" Ne može"));
    EXPECT_EQ(text, QStringLiteral("Greška pri uspostavi veze mailto:info@vesk.hr\n\n"
                                   "Program za e-poštu nije pokrenut."));
    EXPECT_FALSE(m_dialog.isVisible());
    // No override cursor may be left behind once the box has closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(AboutDialogPlaceTest, CentresTheBoxOnTheMainWindow) {
    // The margins are (800 - 367) / 2 = 216.5, rounded to the even 216, and (600 - 186) / 2 = 207,
    // so the corner is at (296, 347).
    EXPECT_EQ(AboutDialog::centredOn(QRect(80, 140, 800, 600), QSize(367, 186)),
              QPoint(80 + 216, 140 + 207)); // 433 / 2 = 216.5 and 414 / 2, halves to even
    RecordingDesktop desktop;
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    AboutDialog dialog({mainWindowCaption(kVersion), kVersion, {}, {}}, desktop, &main);
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().center().x(), main.frameGeometry().center().x());
    // One pixel of play, because center() works in whole pixels and rounding can shift the middle
    // by one.
    EXPECT_NEAR(dialog.frameGeometry().center().y(), main.frameGeometry().center().y(), 1);
}

} // namespace
} // namespace vesk
