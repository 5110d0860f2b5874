#pragma once

#include "ScriptedBoxes.h"
#include "StateEditor.h"
#include "engine/NumberFormat.h"
#include "model/DesignGeometry.h"
#include "session/CalcSession.h"

#include <gtest/gtest.h>

// A session at the window's designed geometry, with the user's hands: menus, keys, clicks.
namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

struct Hands {
    Hands() = default;
    explicit Hands(WindowDerivation derivation)
        : session{boxes, geometry, 100, 25.0, derivation} {}

    ScriptedBoxes boxes;
    DesignGeometry geometry;
    CalcSession session{boxes, geometry};

    const CalcState& state() const { return session.state(); }
    // For a case no user action reaches; see StateEditor.
    CalcState& edit() { return StateEditor::of(session); }
    const WindowModel& window() const { return session.window(); }

    // A menu entry by its plain path: "Arhitekti/Projekti zgrada".
    void choose(const QString& plainPath) {
        ASSERT_TRUE(session.selection().chooseMenuEntry(plainPath)) << plainPath.toStdString();
    }

    // Types each character as the keyboard would: refused keys never reach the box.
    void type(const QString& keys) {
        for (const QChar key : keys) {
            if (session.input().acceptKey(key)) {
                session.input().editInput(window().txtPV.text + key);
            }
        }
    }

    // What "&Željena valuta" leaves: the calculation reset and the new rate in lblKurs.
    void chooseRate(const QString& rate) {
        session.selection().resetSelection();
        session.workingCurrency().chooseExchangeRate(parseShownNumber(rate).value(), rate);
    }

    // What "kn u €" leaves after a calculation in kuna at the standard rate.
    void convertToEuro() {
        edit().currency.convertTo(Currency::Euro, 7.5, u"7,50"_s);
        setHourPrice(edit(), 13.33, u"13,33"_s);
        session.render();
    }

    const BoxRequest& lastBox() const {
        static const BoxRequest kNone;
        return boxes.messages().empty() ? kNone : boxes.messages().back();
    }
};

struct Road : ::testing::Test, Hands {};

} // namespace vesk::testing_support
