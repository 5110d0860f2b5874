#include "RoadFixture.h"
#include "session/InputBox.h"

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Road;

// The title serves for more than an empty box: a scale that does not suit the number of units is
// refused under it as well.
const QString kNoValueTitle = u" Ne može"_s;
const BoxPoint kBesideInput{1860, 2100 + 2160};

TEST(InputBox, OnlyDigitsBackspaceAndTabAreTyped) {
    for (const QChar key : u"0123456789\b\t"_s) {
        EXPECT_TRUE(isInputKey(key)) << int(key.unicode());
    }
    // The point is refused as a key although the box shows points: it sets them itself when it
    // groups the digits. Enter is no input key either.
    for (const QChar key : u"a%&(',.- Z\r"_s) {
        EXPECT_FALSE(isInputKey(key)) << int(key.unicode());
    }
}

TEST_F(Road, TypingGroupsTheDigitsWithTheCaretAtTheEnd) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    const QString steps[] = {u"1"_s,      u"12"_s,      u"123"_s,      u"1.234"_s,
                             u"12.345"_s, u"123.456"_s, u"1.234.567"_s};
    for (int i = 0; i < 7; ++i) {
        type(QString(QChar(u'1' + i)));
        EXPECT_EQ(window().txtPV.text, steps[i]);
        EXPECT_EQ(window().txtPV.selectionStart, steps[i].size());
        EXPECT_EQ(window().txtPV.selectionLength, 0);
    }
    EXPECT_EQ(state().budgetValue, 1234567.0);
    // Backspace at the end removes the last digit and regroups, also where two digits are left
    // after the box's own point.
    session.input().editInput(u"1.234.56"_s);
    EXPECT_EQ(window().txtPV.text, u"123.456"_s);
    session.input().editInput(u"123.45"_s);
    EXPECT_EQ(window().txtPV.text, u"12.345"_s);
}

TEST_F(Road, ZeroAndRefusedKeysLeaveTheBoxAsItWas) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    // A zero cannot open a number, so the box stays empty and the budget value stays unset instead
    // of becoming 0.
    type(u"0"_s);
    EXPECT_EQ(window().txtPV.text, QString());
    EXPECT_EQ(state().budgetValue, std::nullopt);
    // type asks acceptKey for each character, so only the 5 gets as far as editInput.
    type(u"5a%&('"_s);
    EXPECT_EQ(window().txtPV.text, u"5"_s);
}

TEST_F(Road, APasteIsFilteredLikeTypingAndALongOneRefusedWhole) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    type(u"5"_s);
    struct Case {
        QString proposed;
        InputVerdict verdict;
        QString shown;
    };
    const Case cases[] = {
        {u"1.234.567"_s, InputVerdict::Taken, u"1.234.567"_s},
        {u"12a34 kn"_s, InputVerdict::Filtered, u"1.234"_s},
        {u"1.500.000,75 kn"_s, InputVerdict::Filtered, u"1.500.000"_s}, // the cents dropped
        // A point before the last one or two digits is a decimal point; others refuse.
        {u"2500000.75"_s, InputVerdict::Filtered, u"2.500.000"_s},
        {u"1234.5 kn"_s, InputVerdict::Filtered, u"1.234"_s},
        {u"1.234.567.89"_s, InputVerdict::Filtered, u"1.234.567"_s},
        {u"15.00000"_s, InputVerdict::Refused, u"1.234.567"_s},
        {u"1.5.0"_s, InputVerdict::Refused, u"1.234.567"_s},
        {u"12.34 ili 56"_s, InputVerdict::Refused, u"1.234.567"_s},
        {u"2,5,6"_s, InputVerdict::Filtered, u"2"_s},
        {u"0001234"_s, InputVerdict::Taken, u"1.234"_s},
        {u"999999999999"_s, InputVerdict::Taken, u"999.999.999.999"_s},
        {u"9999999999990"_s, InputVerdict::Refused, u"999.999.999.999"_s},
        {u"1234567890123456"_s, InputVerdict::Refused, u"999.999.999.999"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(session.input().editInput(c.proposed), c.verdict) << c.proposed.toStdString();
        EXPECT_EQ(window().txtPV.text, c.shown) << c.proposed.toStdString();
    }
    EXPECT_EQ(state().budgetValue, 999'999'999'999.0);
    // A thirteenth typed digit passes the key filter and is refused by the box.
    EXPECT_TRUE(session.input().acceptKey(u'1'));
    EXPECT_TRUE(beeps(session.input().editInput(window().txtPV.text + u'1')));
    EXPECT_EQ(window().txtPV.text, u"999.999.999.999"_s);
}

TEST_F(Road, ChoosingAServiceRestrictsItsCategoriesAlsoAfterTyping) {
    struct Case {
        QString entry;
        std::array<bool, 5> enabled;
    };
    // All rows run in one session. The last service allows all five categories, which shows that
    // the limits of the services before it do not linger.
    const Case cases[] = {
        {u"Arhitekti/Vodovod i kan. u zgradama"_s, {true, true, true, false, false}},
        {u"Građ. inž./Vodovod i kan. u zgradama"_s, {true, true, true, false, false}},
        {u"Građ. inž./Niskogradnja/Pomorske i riječne gradnje"_s, {true, true, true, true, false}},
        {u"Arhitekti/Projekti zgrada"_s, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        choose(c.entry);
        type(u"1000000"_s);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(window().optK[static_cast<size_t>(k)].enabled,
                      c.enabled[static_cast<size_t>(k)])
                << c.entry.toStdString() << " category " << k + 1;
        }
        // The sixth category stays hidden for services with five.
        EXPECT_FALSE(window().optK[5].shown);
    }
}

TEST_F(Road, ACategoryOrScaleWithoutAValueIsRefusedAndUndone) {
    struct Case {
        QString entry;
        bool scale;
        QString text;
    };
    const Case cases[] = {
        {u"Arhitekti/Projekti zgrada"_s, false, u"Niste unijeli proračunsku vrijednost!"_s},
        {u"Prost. plan/UPU naselja"_s, true, u"Niste unijeli broj obračunskih jedinica!"_s},
    };
    for (const Case& c : cases) {
        choose(c.entry);
        const int focusBefore = window().focusRequests;
        boxes.expectMessage(kNoValueTitle);
        if (c.scale) {
            session.options().scaleClicked(1);
        } else {
            session.options().categoryClicked(Category::II);
        }
        const BoxRequest& box = lastBox();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, MessageIcon::Question);
        EXPECT_EQ(box.captions, QStringList{u"&U &redu"_s});
        EXPECT_EQ((BoxPoint{box.x, box.y}), kBesideInput);
        EXPECT_EQ(state().category, std::nullopt);
        EXPECT_EQ(state().mapScale, 0);
        for (const Element& option : window().optK) {
            EXPECT_FALSE(option.checked);
        }
        for (const Element& option : window().optM) {
            EXPECT_FALSE(option.checked);
        }
        EXPECT_GT(window().focusRequests, focusBefore);
        EXPECT_EQ(window().focus, FocusTarget::InputBox);
        EXPECT_FALSE(window().picCijena.shown);
    }
}

TEST_F(Road, TheRangeIsCheckedOnTheCategoryClickWithBothBoundsValid) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    struct Case {
        const char* value;
        bool refused;
    };
    const Case cases[] = {
        {"149999", true}, {"150000", false}, {"150000000", false}, {"150000001", true}};
    for (const Case& c : cases) {
        session.input().editInput(QString::fromLatin1(c.value));
        if (c.refused) {
            boxes.expectMessage(u" Unos izvan granice"_s);
        }
        session.options().categoryClicked(Category::III);
        EXPECT_EQ(window().picCijena.shown, !c.refused) << c.value;
    }
    ASSERT_EQ(boxes.messages().size(), 2u);
    const BoxRequest& refusal = boxes.messages().front();
    EXPECT_EQ(refusal.icon, MessageIcon::Error);
    EXPECT_TRUE(refusal.text.startsWith(u"Uneseni proračunski troškovi izlaze"_s));
    EXPECT_EQ((BoxPoint{refusal.x, refusal.y}), (BoxPoint{735 + 1200, 870 + 2100}));
    EXPECT_EQ(window().focus, FocusTarget::InputBox);
}

TEST_F(Road, ACategoryAboveTheValuesLimitIsRefusedAtTheWindowsRightEdge) {
    choose(u"Arhitekti/Projekti zgrada"_s);
    type(u"22000000"_s);
    boxes.expectMessage(u" Unos izvan granica"_s);
    session.options().categoryClicked(Category::I);
    const BoxRequest& box = lastBox();
    EXPECT_EQ((BoxPoint{box.x, box.y}), (BoxPoint{11265, 2100 + 2160}));
    EXPECT_FALSE(window().optK[0].checked);
    EXPECT_FALSE(window().optK[0].enabled);
    EXPECT_TRUE(window().optK[1].enabled);
    EXPECT_FALSE(window().picCijena.shown);
    session.options().categoryClicked(Category::II);
    EXPECT_TRUE(window().picCijena.shown);
}

TEST_F(Road, AChangedValueUnchoosesCategorySixToo) {
    choose(u"El. inž./Automatika i informatika"_s);
    EXPECT_TRUE(window().optK[5].shown);
    EXPECT_TRUE(window().lblK[5].shown);
    type(u"370000"_s);
    session.options().categoryClicked(Category::VI);
    EXPECT_TRUE(window().optK[5].checked);
    EXPECT_TRUE(window().picCijena.shown);
    type(u"0"_s);
    EXPECT_EQ(state().category, std::nullopt);
    EXPECT_FALSE(window().optK[5].checked);
    EXPECT_TRUE(window().optK[5].enabled);
    EXPECT_FALSE(window().picCijena.shown);
    EXPECT_EQ(window().lblSlijed.text, u"Unesite PV pa stupanj složenosti"_s);
}

TEST_F(Road, TheNameBoxSelectsItsWholeTextOnFocus) {
    EXPECT_EQ(window().txtNaziv.text, u"Naziv - Objekt - Usluga"_s);
    EXPECT_EQ(window().txtNaziv.toolTip, u"Neobvezno, do 25 znakova"_s);
    const int before = window().txtNaziv.selectionRequests;
    session.nameBox().focused();
    EXPECT_EQ(window().txtNaziv.selectionStart, 0);
    EXPECT_EQ(window().txtNaziv.selectionLength, 23);
    EXPECT_EQ(window().txtNaziv.selectionRequests, before + 1);
    session.nameBox().edited(u"Kuća Horvat - jednako dugo ime koje prelazi granicu"_s);
    session.nameBox().focused();
    EXPECT_EQ(window().txtNaziv.selectionLength, window().txtNaziv.text.size());
}

TEST_F(Road, TheComputeCommandRefusesAnEmptyBoxAndLeavesCategoryServicesToTheirOptions) {
    choose(u"Nadzor i savjet/Savjetovanje/Arhitekti"_s);
    boxes.expectMessage(kNoValueTitle);
    session.computation().computeCommand();
    EXPECT_EQ(lastBox().text, u"Niste unijeli proračunsku vrijednost!"_s);
    EXPECT_EQ((BoxPoint{lastBox().x, lastBox().y}), (BoxPoint{1200, 2460}));

    choose(u"Arhitekti/Projekti zgrada"_s);
    type(u"1000000"_s);
    session.computation().computeCommand();
    EXPECT_FALSE(window().picCijena.shown);
    EXPECT_EQ(boxes.boxCount(), 1);
}

TEST_F(Road, TheUrbanPlanScalesFollowTheUnits) {
    choose(u"Prost. plan/UPU naselja"_s);
    type(u"35000"_s);
    boxes.expectMessage(kNoValueTitle);
    session.options().scaleClicked(2);
    EXPECT_EQ(
        lastBox().text,
        u"Za ovaj broj o. j. to je neodgovarajući stupanj složenosti!\rOdaberite jedan od slobodnih."_s);
    EXPECT_EQ((BoxPoint{lastBox().x, lastBox().y}), kBesideInput);
    EXPECT_FALSE(window().optM[2].enabled);
    EXPECT_FALSE(window().optM[2].checked);
    EXPECT_FALSE(window().picCijena.shown);
    // A changed value makes the scales choosable again; the 1:2000 reminder comes first.
    type(u"0"_s);
    EXPECT_TRUE(window().optM[2].enabled);
    session.input().editInput(u"10000"_s);
    boxes.expectMessage(u" Umanjeni broj obračunskih jedinica"_s);
    session.options().scaleClicked(1);
    EXPECT_EQ(lastBox().icon, MessageIcon::Question);
    EXPECT_EQ(lastBox().text, u"Jeste li umanjili broj obračunskih jedinica za 15 % ?\r\n"
                              u"Pregledajte pravilnik čl. 37 t. 2!"_s);
    EXPECT_EQ(lastBox().captions, QStringList{u"&U &redu"_s});
    EXPECT_TRUE(window().optM[1].checked);
    EXPECT_TRUE(window().picCijena.shown);
}

TEST(Selection, ThePhaseRowsTakeTheRowsNamesAndShares) {
    struct Case {
        QString entry;
        int phases;
        QString first;
        QString third;
        QString thirdShare;
    };
    // The number of phases runs from 3 to 8, so that a row shown too many or too few would be
    // noticed at different places.
    const Case cases[] = {
        {u"Arhitekti/Unutarnje uređenje"_s, 8, u"1. Provjera zadatka"_s, u"3. Idejni projekt"_s,
         u"9"_s},
        {u"Građ. inž./Geotehnički elaborat"_s, 3, u"1. Razjašnjenje zadatka"_s,
         u"3. Prijedlog temeljenja"_s, u"50"_s},
        {u"Elaborati/Akustična svojstva"_s, 4, u"1. Izrada koncepta"_s,
         u"3. Sudjelovanja pri proj."_s, u"35"_s},
        {u"El. inž./E. projekti u prometu"_s, 5, u"1. Provjera zadatka"_s, u"3. Idejni projekt"_s,
         u"15"_s},
        {u"Prost. plan/DPU"_s, 5, u"1. Polazišta"_s, u"3. Odredbe za prov. plana"_s, u"40"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        testing_support::Hands hands;
        hands.choose(c.entry);
        const auto& rows = hands.window().phaseRows;
        EXPECT_EQ(hands.state().phaseCount, c.phases);
        EXPECT_EQ(rows[0].lblnf.text, c.first);
        EXPECT_EQ(rows[2].lblnf.text, c.third);
        EXPECT_EQ(rows[2].lblF.text, c.thirdShare);
        // The last phase row in use is shown and the one after it is not. With kMaxPhases phases
        // there is no next row to look at, so the index is tested first.
        EXPECT_TRUE(rows[static_cast<size_t>(c.phases - 1)].lblnf.shown);
        if (c.phases < kMaxPhases) {
            EXPECT_FALSE(rows[static_cast<size_t>(c.phases)].lblnf.shown);
        }
        EXPECT_TRUE(hands.window().fraFaze.shown);
        // After the choice alone the phases can be read but not used: the frame is shown and
        // disabled.
        EXPECT_FALSE(hands.window().fraFaze.enabled);
    }
}

TEST(Selection, BothWaterSupplyEntriesLeaveTheSameWindow) {
    testing_support::Hands architects;
    architects.choose(u"Arhitekti/Vodovod i kan. u zgradama"_s);
    testing_support::Hands civil;
    civil.choose(u"Građ. inž./Vodovod i kan. u zgradama"_s);
    // Compares the whole model, so nothing in the window may depend on the menu through which the
    // service was reached.
    EXPECT_TRUE(architects.window() == civil.window());
    EXPECT_EQ(architects.state().serviceCode, u"Gvoda"_s);
    EXPECT_EQ(civil.state().helpTopic, u"1060"_s);
}

// The zone plan keeps the scale chosen before; the settlement plan starts with none. Only
// the two urban plans are priced by map scale.
TEST_F(Road, TheUrbanPlansKeepOrClearTheChosenScale) {
    choose(u"Prost. plan/UPU naselja"_s);
    EXPECT_TRUE(state().pricedByMapScale);
    type(u"10000"_s);
    session.options().scaleClicked(0);
    ASSERT_EQ(state().mapScale, 1000);
    edit().scaleEnabled[2] = false;

    choose(u"Prost. plan/UPU zona"_s);
    EXPECT_TRUE(state().pricedByMapScale);
    EXPECT_EQ(state().mapScale, 1000);
    EXPECT_FALSE(state().scaleEnabled[2]);

    choose(u"Prost. plan/UPU naselja"_s);
    EXPECT_EQ(state().mapScale, 0);
    EXPECT_TRUE(state().scaleEnabled[2]);

    for (const QString& entry : {u"Prost. plan/DPU"_s, u"Arhitekti/Projekti zgrada"_s}) {
        choose(u"Prost. plan/UPU zona"_s);
        choose(entry);
        EXPECT_FALSE(state().pricedByMapScale) << entry.toStdString();
    }
}

} // namespace
} // namespace vesk
