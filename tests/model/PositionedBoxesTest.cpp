/*
 * Checks what PositionedBoxes hands to the boxes below it: title, text, icon, buttons, captions
 * and position. ScriptedBoxes is told which title to expect before each call and keeps the
 * requests for inspection. Captions and position are set on the desk beforehand. A plain message
 * gets them only if the hook was armed for it, while the standard messages and those passed to
 * show need no arming by the caller. The position stays set from one box to the next, and several
 * tests rely on that.
 */
#include "model/PositionedBoxes.h"

#include "ScriptedBoxes.h"
#include "model/DesignGeometry.h"

#include <functional>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::ScriptedBoxes;

// The desk is built from the three members above it, so it has to stay the last one declared.
struct Desk {
    ScriptedBoxes boxes;
    DesignGeometry geometry;
    CalcState state; // receives the focus requests
    PositionedBoxes desk{boxes, geometry, &state};
};

struct StandardCase {
    const char* name;
    std::function<void(PositionedBoxes&)> show;
    QString title;
    MessageIcon icon;
    QString text;
    bool focusesInput;
};

// Nine messages in eleven rows, as the out of range and the no input messages each have one
// wording for a budget and one for units.
TEST(PositionedBoxes, TheNineStandardMessages) {
    // Some texts break their lines with CR LF and others with CR alone. They are compared exactly,
    // so one kind must not be swapped for the other.
    const QString crlf = u"\r\n"_s;
    const QString cr = u"\r"_s;
    const StandardCase cases[] = {
        {"out of range, budget", [](PositionedBoxes& d) { d.showOutOfRange(false); },
         u" Unos izvan granice"_s, MessageIcon::Error,
         u"Uneseni proračunski troškovi izlaze iz okvira Pravilnika o standardu"_s + crlf +
             u"usluga za strojni izračun. Za takve vrijednosti, usluga se ugovara posebno."_s +
             crlf + u"Detalje pogledajte u Pravilniku, članci 5 - 8! (tipka F1)"_s,
         true},
        {"out of range, units", [](PositionedBoxes& d) { d.showOutOfRange(true); },
         u" Unos izvan granice"_s, MessageIcon::Error,
         u"Uneseni broj obračunskih jedinica izlazi iz okvira Pravilnika o standardu"_s + crlf +
             u"usluga za strojni izračun. Za takve vrijednosti, usluga se ugovara posebno."_s +
             crlf + u"Detalje pogledajte u Pravilniku, članci 5 - 8! (tipka F1)"_s,
         true},
        {"above category", [](PositionedBoxes& d) { d.showAboveCategory(); },
         u" Unos izvan granica"_s, MessageIcon::Error,
         u"Uneseni proračunski troškovi prelaze gornju granicu"_s + crlf +
             u"kategorije složenosti Pravilnika o standardu usluga. (tipka F1)"_s,
         true},
        {"file missing", [](PositionedBoxes& d) { d.showFileMissing(); }, u" Datoteke nema"_s,
         MessageIcon::Information, u"Tražena datoteka nije nađena!"_s, false},
        {"no service", [](PositionedBoxes& d) { d.showNoServiceChosen(); }, u" Ne može"_s,
         MessageIcon::Error, u"Niste odabrali vrstu projekta i/ili stupanj složenosti građevine!"_s,
         false},
        {"no norm hours", [](PositionedBoxes& d) { d.showNoNormHours(); }, u" Nema norma sati"_s,
         MessageIcon::Question, u"Odredite uslugu i pripadni broj norma sati!"_s, false},
        {"no input, budget", [](PositionedBoxes& d) { d.showNoInput(false); }, u" Ne može"_s,
         MessageIcon::Question, u"Niste unijeli proračunsku vrijednost!"_s, false},
        {"no input, units", [](PositionedBoxes& d) { d.showNoInput(true); }, u" Ne može"_s,
         MessageIcon::Question, u"Niste unijeli broj obračunskih jedinica!"_s, false},
        {"nothing to convert", [](PositionedBoxes& d) { d.showNothingToConvert(); },
         u" Nema izračuna"_s, MessageIcon::Information,
         u"Pretvarati se mogu samo iznosi koje"_s + crlf +
             u"prvo odredite pa iza toga odaberete!"_s,
         false},
        {"get regulation", [](PositionedBoxes& d) { d.showGetRegulation(); },
         u" Pravilnik uvijek pri ruci"_s, MessageIcon::Question,
         u"Preuzmite pravilnik s matične stranice struke, imenujte ga na"_s + cr +
             u"odgovarajući način i odložite u podmapu 'Pravilnici' - v. upute."_s,
         false},
        {"bad entry", [](PositionedBoxes& d) { d.showBadEntry(); }, u" Ne može"_s,
         MessageIcon::Error, u"Vaš upis ne prolazi kontrolu?!"_s + cr + u"Pokušajte ponovo!"_s,
         false},
    };
    for (const StandardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        // Two captions are set although these boxes have one button. The message replaces the
        // first with its own and must leave the second alone, as the last check of the loop shows.
        d.desk.setCaptions({u"U redu"_s, u"Odustajem"_s});
        d.desk.placeBelowButton(4);
        d.boxes.expectMessage(c.title);
        c.show(d.desk);
        // Stops the test if no box was shown, because front() on an empty list is undefined.
        ASSERT_EQ(d.boxes.messages().size(), 1u);
        const BoxRequest& box = d.boxes.messages().front();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, BoxButtons::Ok);
        EXPECT_EQ(box.captions, QStringList{u"&U &redu"_s});
        // The caller's position, not the engine's anchor of the same message.
        EXPECT_EQ(box.x, 1800 + 1200);
        EXPECT_EQ(box.y, 360 + 2100);
        // Only the messages that refuse the entered value as out of range or above its category
        // send the focus back to the input; the others leave it where it is.
        EXPECT_EQ(d.state.focusRequests, c.focusesInput ? 1 : 0);
        EXPECT_EQ(d.desk.buttonCaptions()[1], u"Odustajem"_s); // only index 0 was set
    }
}

TEST(PositionedBoxes, FileMissingNamesTheViewButtonsOnly) {
    // The pressed button decides the wording: 14 and 16 get the longer text about a file already
    // viewed, while 23 or no button at all gets the general one.
    struct Case {
        std::optional<int> pressed;
        QString title;
        int lines;
    };
    const Case cases[] = {
        {14, u" Datoteka nije za uvid"_s, 2},
        {16, u" Datoteka nije za uvid"_s, 2},
        {23, u" Datoteke nema"_s, 1},
        {std::nullopt, u" Datoteke nema"_s, 1},
    };
    for (const Case& c : cases) {
        Desk d;
        d.desk.setPressedButton(c.pressed);
        d.boxes.expectMessage(c.title);
        d.desk.showFileMissing();
        ASSERT_EQ(d.boxes.messages().size(), 1u);
        // Splitting at CR gives one piece more than there are breaks, so a text with a single
        // break counts as two lines.
        EXPECT_EQ(d.boxes.messages().front().text.split(u'\r').size(), c.lines)
            << c.pressed.value_or(-1);
    }
    // The table checks only titles and line counts, so the longer text is compared in full once
    // here.
    Desk d;
    d.desk.setPressedButton(14);
    d.boxes.expectMessage(u" Datoteka nije za uvid"_s);
    d.desk.showFileMissing();
    EXPECT_EQ(d.boxes.messages().front().text,
              u"Uvid u ovu datoteku je već izvršen pa je nema u memoriji!\r"
              u"Ako je nužno poslužite se izbornikom 'Datoteke -> Pregled'"_s);
}

TEST(PositionedBoxes, ThePositionAndTheCaptionsReachOnlyTheArmedBox) {
    Desk d;
    d.desk.setPosition({3000, 1500});
    d.desk.setCaptions({u"Da"_s, u"Ne"_s});
    // The hook serves one box. It is armed after the position and the captions are set, and the
    // first message uses it up.
    d.desk.armBoxHook();
    // The scripted answer 1 is the index of the second button, "Ne", and showMessage has to return
    // it unchanged.
    d.boxes.expectMessage(u" Pitanje"_s, 1);
    EXPECT_EQ(d.desk.showMessage(u"?"_s, u" Pitanje"_s, MessageIcon::Question, BoxButtons::YesNo),
              1);
    // A second box without a new hook: the system's captions, the system's place.
    d.boxes.expectMessage(u" Opet"_s);
    d.desk.showMessage(u"!"_s, u" Opet"_s, MessageIcon::Information, BoxButtons::YesNo);
    ASSERT_EQ(d.boxes.messages().size(), 2u);
    const BoxRequest& armed = d.boxes.messages()[0];
    EXPECT_EQ(armed.captions, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(armed.buttons, BoxButtons::YesNo);
    EXPECT_EQ(armed.x, 3000);
    EXPECT_EQ(armed.y, 1500);
    // The request carries 0 and 0, which leaves the placing to the system, even though the desk
    // still holds 3000 and 1500.
    const BoxRequest& unarmed = d.boxes.messages()[1];
    EXPECT_TRUE(unarmed.captions.isEmpty());
    EXPECT_EQ(unarmed.x, 0);
    EXPECT_EQ(unarmed.y, 0);
    // The position persists for the next caller.
    EXPECT_EQ(d.desk.boxX(), 3000);
    EXPECT_EQ(d.desk.boxY(), 1500);
}

TEST(PositionedBoxes, AnInputBoxTakesItsCaptionsInOrderAndAlwaysItsPoint) {
    Desk d;
    // A third of the way across is (1200 + 11265) / 3 = 4155, and the height is 2100 + 360 = 2460.
    d.desk.placeThirdAcross();
    d.desk.setCaptions({u"U redu"_s, u"Odustajem"_s});
    d.desk.armBoxHook();
    d.boxes.expectText(u" Unos novog tečaja"_s, u"7,545"_s);
    EXPECT_EQ(d.desk.askText(u"Unesite tečaj"_s, u" Unos novog tečaja"_s, u"7,545"_s),
              std::optional<QString>(u"7,545"_s));
    // A box that is cancelled gives nullopt, and askText passes it on and does not fall back to
    // the proposed "1".
    d.boxes.expectText(u" Opet"_s, std::nullopt);
    EXPECT_EQ(d.desk.askText(u"Unesite"_s, u" Opet"_s, u"1"_s), std::nullopt);
    ASSERT_EQ(d.boxes.texts().size(), 2u);
    const TextRequest& first = d.boxes.texts()[0];
    EXPECT_EQ(first.captions, (QStringList{u"U redu"_s, u"Odustajem"_s}));
    EXPECT_EQ(first.proposed, u"7,545"_s);
    EXPECT_EQ(first.x, 4155);
    EXPECT_EQ(first.y, 2460);
    // No hook was armed for the second input box, so it gets no captions, but unlike a message it
    // still gets the position.
    const TextRequest& second = d.boxes.texts()[1];
    EXPECT_TRUE(second.captions.isEmpty());
    EXPECT_EQ(second.x, 4155);
}

TEST(PositionedBoxes, AMessageWithAnAnchorIsPlacedThereAndOtherwiseWhereTheLastWent) {
    Desk d;
    Message question;
    question.title = u" Promjena valute"_s;
    // Two captions make a box with Yes and No. The note further down has none and becomes a box
    // with a single OK button under the standard caption.
    question.buttons = {u"Da"_s, u"Ne"_s};
    question.anchor = BoxAnchor::InputWidthMiddle;
    d.boxes.expectMessage(question.title, 0);
    d.desk.show(question);
    // The note is given no anchor, so it appears where the question stood, at 1860 across and 2100
    // + 4320 / 2 = 4260 down.
    Message note;
    note.title = u" Napomena"_s;
    d.boxes.expectMessage(note.title);
    d.desk.show(note);
    ASSERT_EQ(d.boxes.messages().size(), 2u);
    EXPECT_EQ(d.boxes.messages()[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(d.boxes.messages()[0].x, 1860);
    EXPECT_EQ(d.boxes.messages()[0].y, 4260);
    EXPECT_EQ(d.boxes.messages()[1].captions, QStringList{u"&U &redu"_s});
    EXPECT_EQ(d.boxes.messages()[1].x, 1860);
    EXPECT_EQ(d.boxes.messages()[1].y, 4260);
}

TEST(PositionedBoxes, ABoxAtZeroZeroIsNotMoved) {
    // Nothing sets a position on this fresh desk, so even a standard message goes out with 0 and
    // 0, the values that leave the box where the system puts it.
    Desk d;
    d.boxes.expectMessage(u" Ne može"_s);
    d.desk.showBadEntry();
    EXPECT_EQ(d.boxes.messages().front().x, 0);
    EXPECT_EQ(d.boxes.messages().front().y, 0);
}

} // namespace
} // namespace vesk
