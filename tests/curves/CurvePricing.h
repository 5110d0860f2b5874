#pragma once

#include "model/Boxes.h"
#include "model/DesignGeometry.h"
#include "session/CalcSession.h"

#include <QString>
#include <gtest/gtest.h>

// A full price the way a user gets it: a fresh session, a menu entry, the value typed key by
// key, then a category, a scale or the compute button. Boxes are answered with their first
// button and counted.
namespace vesk::testing_support {

class CountingBoxes final : public Boxes {
public:
    int showMessage(const BoxRequest& /*request*/) override {
        ++m_count;
        return 0;
    }
    std::optional<QString> askText(const TextRequest& /*request*/) override {
        ++m_count;
        return std::nullopt;
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

enum class Trigger { Category, Scale, Compute };

struct PricedSession {
    CountingBoxes boxes;
    DesignGeometry geometry;
    CalcSession session{boxes, geometry};

    explicit PricedSession(const QString& entry) {
        EXPECT_TRUE(session.selection().chooseMenuEntry(entry)) << entry.toStdString();
    }

    void type(double value) {
        for (const QChar key : QString::number(value, 'f', 0)) {
            session.input().editInput(session.window().txtPV.text + key);
        }
    }

    // `option`: the category 1..6 or the scale 1000, 2000, 5000.
    const CalcState& price(double value, Trigger trigger, int option) {
        type(value);
        switch (trigger) {
        case Trigger::Category:
            session.options().categoryClicked(*Category::numbered(option));
            break;
        case Trigger::Scale:
            session.options().scaleClicked(option == 1000 ? 0 : option == 2000 ? 1 : 2);
            break;
        case Trigger::Compute:
            session.computation().computeCommand();
            break;
        }
        return session.state();
    }
};

} // namespace vesk::testing_support
