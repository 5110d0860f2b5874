/*
 * Shows real message and input boxes through QtBoxes and checks their captions, text, place, size
 * and answers. A box blocks its caller until it is closed, so each test that shows one first hands
 * an inspection to whenBoxShows, which a timer runs inside the box's own event loop. The
 * inspection reads the widget and then closes it, and only then does the call under test return
 * its answer. A failed ASSERT leaves just the inspection, not the test, so a flag tells the test
 * body that the box was reached.
 */
#include "gui/boxes/QtBoxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// Runs `inspect` on the modal box once it shows; the inspection must close it.
void whenBoxShows(std::function<void(QWidget*)> inspect, int attempts = 200) {
    // Looks every 10 ms, at first and then up to 200 times more, so a box has about two seconds to
    // show before the failure is recorded. The inspection is moved into the timer's closure
    // because this function returns long before it runs.
    QTimer::singleShot(10, [inspect = std::move(inspect), attempts] {
        QWidget* box = QApplication::activeModalWidget();
        // A dialog can be the active modal widget before it is on screen; its place and size are
        // worth reading only once it is visible.
        if (box == nullptr || !box->isVisible()) {
            if (attempts > 0) {
                whenBoxShows(inspect, attempts - 1);
            } else {
                ADD_FAILURE() << "no box showed";
            }
            return;
        }
        inspect(box);
    });
}

// Finds a button by what it answers and not by its caption, so that a test can check the caption
// separately. The first match wins; null when no button has the role.
QAbstractButton* buttonWithRole(QMessageBox& box, QMessageBox::ButtonRole role) {
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == role) {
            return button;
        }
    }
    return nullptr;
}

TEST(QtBoxes, TwipsBecomePixelsFifteenToOneHalvesToEven) {
    // Fifteen twips make a pixel: 3000 / 15 = 200 and 1500 / 15 = 100.
    EXPECT_EQ(QtBoxes::pixelPoint(3000, 1500), QPoint(200, 100));
    // 7 / 15 is 0.47 and goes down to 0, while 8 / 15 is 0.53 and goes up to 1, so the result is
    // rounded and not cut off.
    EXPECT_EQ(QtBoxes::pixelPoint(7, 8), QPoint(0, 1));
    EXPECT_EQ(QtBoxes::pixelPoint(22, 52), QPoint(1, 3)); // 1.47 and 3.47
    EXPECT_EQ(QtBoxes::pixelPoint(5632, 4260), QPoint(375, 284));
}

TEST(QtBoxes, AQuestionCarriesItsCaptionsInButtonOrderAtItsPoint) {
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        inspected = true;
        EXPECT_EQ(box->windowTitle(), u" Promjena valute"_s);
        // The text is passed with a carriage return and a line feed, which must become one line
        // break and not two.
        EXPECT_EQ(box->text(), u"Izvršili ste pretvorbu valute!\nŽelite li nastaviti u kunama?"_s);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // The point is given in twips, 3000 by 1500, and the box stands at the pixels those make.
        EXPECT_EQ(box->pos(), QPoint(200, 100));
        ASSERT_EQ(box->buttons().size(), 2);
        QAbstractButton* yes = buttonWithRole(*box, QMessageBox::YesRole);
        QAbstractButton* no = buttonWithRole(*box, QMessageBox::NoRole);
        ASSERT_NE(yes, nullptr);
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(yes->text(), u"Da"_s);
        EXPECT_EQ(no->text(), u"Ne"_s);
        EXPECT_EQ(box->defaultButton(), yes);
        no->click();
    });
    const int pressed =
        boxes.showMessage({u" Promjena valute"_s,
                           u"Izvršili ste pretvorbu valute!\r\nŽelite li nastaviti u kunama?"_s,
                           MessageIcon::Question,
                           BoxButtons::YesNo,
                           {u"Da"_s, u"Ne"_s},
                           3000,
                           1500});
    EXPECT_TRUE(inspected);
    // The answer is the place of the pressed button among the captions, counted from 0: "Da" is 0
    // and "Ne" is 1.
    EXPECT_EQ(pressed, 1);
}

TEST(QtBoxes, AMessageKeepsTheAccessMarksAndEscapePressesItsOnlyButton) {
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        inspected = true;
        ASSERT_EQ(box->buttons().size(), 1);
        // The marks stay in the caption as they were given, both of them; Qt takes an ampersand as
        // the sign of an access key when it draws the button.
        EXPECT_EQ(box->buttons().front()->text(), u"&U &redu"_s);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // A lone carriage return counts as a line break too.
        EXPECT_EQ(box->text(), u"Vaš upis ne prolazi kontrolu?!\nPokušajte ponovo!"_s);
        // 1860 / 15 = 124 and 4260 / 15 = 284.
        EXPECT_EQ(box->pos(), QPoint(124, 284));
        // Rejecting the dialog is what Escape does; with a single button it must answer 0, that
        // button's place.
        box->reject();
    });
    const int pressed = boxes.showMessage({u" Ne može"_s,
                                           u"Vaš upis ne prolazi kontrolu?!\rPokušajte ponovo!"_s,
                                           MessageIcon::Error,
                                           BoxButtons::Ok,
                                           {u"&U &redu"_s},
                                           1860,
                                           4260});
    EXPECT_TRUE(inspected);
    EXPECT_EQ(pressed, 0);
}

// Esc on a question that may be closed answers neither button; on a plain question the last.
TEST(QtBoxes, EscapeClosesAClosableQuestionWithNeitherAnswer) {
    for (const BoxButtons kind : {BoxButtons::YesNoOrClose, BoxButtons::YesNo}) {
        QtBoxes boxes;
        bool inspected = false;
        whenBoxShows([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            inspected = true;
            int shownButtons = 0;
            for (QAbstractButton* button : box->buttons()) {
                // Counts the buttons that show with the box, so one that is present but hidden
                // does not raise the count above the two answers.
                shownButtons += button->isVisibleTo(box) ? 1 : 0;
            }
            EXPECT_EQ(shownButtons, 2);
            // Sent straight to the box, so the test does not depend on which widget has the focus
            // or whether the window is active.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
        });
        const int pressed = boxes.showMessage({u" Natpisati ili stvoriti novu datoteku"_s,
                                               u"Datoteka tog naziva već postoji."_s,
                                               MessageIcon::Question,
                                               kind,
                                               {u"Na&tpiši"_s, u"&Nova"_s},
                                               0,
                                               0});
        EXPECT_TRUE(inspected);
        // Both kinds look alike, with two buttons, and differ only here: the closable one gives
        // kBoxClosed, the plain one gives 1, the place of its second caption.
        EXPECT_EQ(pressed, kind == BoxButtons::YesNoOrClose ? kBoxClosed : 1);
    }
}

// A question with a third choice: its caption on the third button, Esc answers "no".
TEST(QtBoxes, AThirdChoiceHasItsButtonAndEscapeStillAnswersNo) {
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        inspected = true;
        ASSERT_EQ(box->buttons().size(), 3);
        QAbstractButton* third = buttonWithRole(*box, QMessageBox::ActionRole);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->text(), u"Spremi kao &PDF"_s);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
    const int pressed = boxes.showMessage({u" Pregled upravo gotove ponude"_s,
                                           u"ponuda br 1"_s,
                                           MessageIcon::Question,
                                           BoxButtons::YesNoOther,
                                           {u"Da"_s, u"Ne"_s, u"Spremi kao &PDF"_s},
                                           0,
                                           0});
    EXPECT_TRUE(inspected);
    // Still "no", at place 1, although the last button is now the third choice at place 2.
    EXPECT_EQ(pressed, 1);
}

TEST(QtBoxes, ANoteGoesToTheWindowsStatusLineAndMakesNone) {
    QMainWindow withLine;
    // Asking a QMainWindow for its status bar creates one when it has none; this call is what
    // gives the first window its line.
    withLine.statusBar();
    QtBoxes(&withLine).showNote(u"Izračun je pohranjen u /p/Ispisi/kuća.txt"_s);
    EXPECT_EQ(withLine.statusBar()->currentMessage(),
              u"Izračun je pohranjen u /p/Ispisi/kuća.txt"_s);

    QMainWindow withoutLine;
    QtBoxes(&withoutLine).showNote(u"x"_s);
    // Looks among the children instead of calling statusBar(), which would itself create the line
    // whose absence is checked.
    EXPECT_EQ(withoutLine.findChild<QStatusBar*>(), nullptr);
    QtBoxes().showNote(u"x"_s); // no window at all
}

TEST(QtBoxes, ABoxWithoutCaptionsOrPlaceKeepsTheSystemsOwn) {
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        inspected = true;
        // Qt sets this attribute when a widget is moved by a call; unset, it shows that the point
        // 0, 0 was taken as no place and the system put the box where it likes.
        EXPECT_FALSE(box->testAttribute(Qt::WA_Moved));
        // Without captions the box has Qt's standard buttons, which can be found by their identity
        // and keep the toolkit's own text.
        EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
        ASSERT_NE(box->button(QMessageBox::No), nullptr);
        EXPECT_NE(box->button(QMessageBox::Yes)->text(), u"Da"_s);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(boxes.showMessage(
                  {u" Opet"_s, u"?"_s, MessageIcon::Information, BoxButtons::YesNo, {}, 0, 0}),
              0);
    EXPECT_TRUE(inspected);
}

TEST(QtBoxes, AnInputBoxTakesItsCaptionsItsPointAndItsProposedAnswer) {
    struct Case {
        bool accept;
        std::optional<QString> answer;
    };
    // The same box is answered both ways: OK gives back the proposed text untouched, and Cancel
    // gives no value at all, which a caller can tell from an empty answer.
    for (const Case& c : {Case{true, u"7,545"_s}, Case{false, std::nullopt}}) {
        QtBoxes boxes;
        bool inspected = false;
        whenBoxShows([&](QWidget* widget) {
            auto* dialog = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            inspected = true;
            EXPECT_EQ(dialog->windowTitle(), u" Unos novog tečaja"_s);
            EXPECT_EQ(dialog->labelText(), u"Unesite tečaj valute koju želite!\nZa €, to je:"_s);
            EXPECT_EQ(dialog->textValue(), u"7,545"_s);
            // 4155 / 15 = 277 and 2460 / 15 = 164.
            EXPECT_EQ(dialog->pos(), QPoint(277, 164));
            auto* buttonBox = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttonBox, nullptr);
            ASSERT_NE(buttonBox->button(QDialogButtonBox::Ok), nullptr);
            EXPECT_EQ(buttonBox->button(QDialogButtonBox::Ok)->text(), u"U redu"_s);
            EXPECT_EQ(buttonBox->button(QDialogButtonBox::Cancel)->text(), u"Odustajem"_s);
            if (c.accept) {
                buttonBox->button(QDialogButtonBox::Ok)->click();
            } else {
                buttonBox->button(QDialogButtonBox::Cancel)->click();
            }
        });
        const auto answer = boxes.askText({u"Unesite tečaj valute koju želite!\rZa €, to je:"_s,
                                           u" Unos novog tečaja"_s,
                                           u"7,545"_s,
                                           {u"U redu"_s, u"Odustajem"_s},
                                           4155,
                                           2460});
        EXPECT_TRUE(inspected);
        EXPECT_EQ(answer, c.answer);
    }
}

} // namespace
} // namespace vesk

namespace vesk {
namespace {

// A prompt whose lines would not wrap reaches 1000 pixels; wrapped, the box fits a small
// screen, and a point near the screen's right edge moves the box back onto it.
TEST(QtBoxes, AnInputBoxWrapsItsPromptAndStaysOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString longLine =
        u"Cijena sata rada je vaš izračun, a unosite ga kao cijeli broj, bez decimala. "
        u"Sadašnja je 100 kn, a primjenjuje se na sve iznose izračuna koji su na zaslonu."_s;
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        inspected = true;
        // The frame counts as well as the contents: at most 1008 pixels, which leaves 16 free on a
        // screen 1024 wide.
        EXPECT_LE(widget->frameGeometry().width(), 1024 - 16);
        EXPECT_LE(widget->width(), 560);
        EXPECT_TRUE(screen.contains(widget->geometry())) << widget->geometry().x();
        const auto labels = widget->findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_TRUE(labels.front()->wordWrap());
        // The prompt has one line break of its own, so unwrapped it is two lines high; more than
        // that shows that the long line was broken.
        EXPECT_GT(labels.front()->height(), 2 * labels.front()->fontMetrics().height());
        widget->close();
    });
    // The point is given in twips, so the screen's right edge less 20 pixels is multiplied by 15.
    // A box opened there unmoved would reach past the edge.
    boxes.askText({longLine + u"\rOgledni primjer unosa cijene sata je:"_s,
                   u" Unos cijene norma sata"_s,
                   u"120"_s,
                   {u"U redu"_s, u"Odustajem"_s},
                   15 * (screen.right() - 20),
                   1500});
    EXPECT_TRUE(inspected);
}

TEST(QtBoxes, AMessageAtAPointOffTheScreenIsMovedOntoIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        inspected = true;
        EXPECT_TRUE(screen.contains(widget->geometry())) << widget->geometry().x();
        // 1500 twips are 100 pixels, a height that fits the screen and so must stay as asked.
        EXPECT_EQ(widget->y(), 100); // moved across only
        widget->close();
    });
    // Asks for a point 400 pixels beyond the right edge, where no part of the box would be seen.
    boxes.showMessage({u" Ne može"_s,
                       u"Vaš upis ne prolazi kontrolu?!"_s,
                       MessageIcon::Error,
                       BoxButtons::Ok,
                       {u"&U &redu"_s},
                       15 * (screen.right() + 400),
                       1500});
    EXPECT_TRUE(inspected);
}

// A received file can put any amount of text into a box: ten thousand lines, a line of a
// million characters. The box still fits the screen, at once, and keeps its question.
TEST(QtBoxes, ATextLongerThanTheScreenLosesLinesInTheMiddleAndKeepsItsQuestion) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One unbroken run of a million characters has no space to wrap at, so it tests the width; the
    // ten thousand rows after it test the height.
    QStringList lines{QString(1'000'000, u'x')};
    for (int i = 0; i < 10'000; ++i) {
        lines.append(u"%1. Glavni projekt – iznos\t9.057,25\t9.057,26"_s.arg(i));
    }
    // The question is the very last line, where a cut made at the end of the text would lose it.
    lines << QString() << u"Otvoriti izračun?"_s;
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        // Waits 50 ms more, so that the frame is read after the window has settled. The widget is
        // the timer's context, so the inspection is dropped if the box goes first. It is captured
        // by value because the outer lambda's parameter is gone by then.
        QTimer::singleShot(50, widget, [&, widget] {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            inspected = true;
            EXPECT_TRUE(screen.contains(box->frameGeometry()))
                << box->frameGeometry().x() << "," << box->frameGeometry().y() << " "
                << box->frameGeometry().width() << "x" << box->frameGeometry().height() << " in "
                << screen.width() << "x" << screen.height();
            // The text handed over has well over a million characters; at most a tenth of a
            // million may reach the box, or laying it out would take too long.
            EXPECT_LE(box->text().size(), 100'000);
            EXPECT_TRUE(box->text().contains(u"Otvoriti izračun?"_s));
            // The ellipsis tells the reader that lines were left out.
            EXPECT_TRUE(box->text().contains(u"…"_s));
            box->close();
        });
    });
    boxes.showMessage(
        {u" Dugo"_s, lines.join(u'\n'), MessageIcon::Question, BoxButtons::YesNo, {}, 0, 0});
    EXPECT_TRUE(inspected);
}

// Tabs alone do not line up columns in a box: the rows become a table's, escaped.
TEST(QtBoxes, LinesWithTabsAreATableWhoseCellsAreEscaped) {
    QtBoxes boxes;
    bool inspected = false;
    whenBoxShows([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        inspected = true;
        // Cells need rich text, and rich text is why they must be escaped: a tag in the data would
        // otherwise be taken as markup.
        EXPECT_EQ(box->textFormat(), Qt::RichText);
        EXPECT_TRUE(box->text().contains(u"<td>5. Glavni projekt – iznos</td>"_s))
            << box->text().toStdString();
        // The cell was given as a bold tag followed by 1,00; it must be shown letter for letter.
        EXPECT_TRUE(box->text().contains(u"&lt;b&gt;1,00"_s));
        // A line without tabs stands outside the table, as a block of its own.
        EXPECT_TRUE(box->text().contains(u"<div>Otvoriti?</div>"_s));
        box->close();
    });
    boxes.showMessage({u" Tablica"_s,
                       u"Iznos\tspremljeno\tsada\n5. Glavni projekt – iznos\t<b>1,00\t9.057,25"
                       u"\n\nOtvoriti?"_s,
                       MessageIcon::Question,
                       BoxButtons::YesNo,
                       {},
                       0,
                       0});
    EXPECT_TRUE(inspected);
}

} // namespace
} // namespace vesk
