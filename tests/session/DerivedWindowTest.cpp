#include "RoadFixture.h"
#include "engine/PhaseBreakdown.h"
#include "model/ShowResults.h"

#include <functional>

// The window model is derived from the calculation state alone: whatever another state left
// in it, deriving a state gives the model a fresh window derived from that state has.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Hands;

struct Road {
    const char* name;
    std::function<void(Hands&)> walk;
};

const std::vector<Road>& roads() {
    static const std::vector<Road> kRoads{
        {"start-up", [](Hands&) {}},
        {"building design, middle amount",
         [](Hands& h) {
             h.choose(u"Arhitekti/Projekti zgrada"_s);
             h.type(u"1500000"_s);
             h.session.options().categoryClicked(Category::II);
             h.session.priceStrip().chooseVariant(PriceVariant::Middle);
             h.session.nameBox().edited(u"Kuća Šimić"_s);
             h.session.nameBox().focused();
         }},
        {"electrical design, six categories",
         [](Hands& h) {
             h.choose(u"El. inž./E. instalacije u građevinama"_s);
             h.type(u"800000"_s);
         }},
        {"spatial plan at a scale",
         [](Hands& h) {
             h.choose(u"Prost. plan/UPU naselja"_s);
             h.type(u"10000"_s);
             h.session.options().scaleClicked(0);
         }},
        {"supervision kind chosen",
         [](Hands& h) {
             h.choose(u"Nadzor i savjet/Nadzor"_s);
             h.session.supervision().chooseSupervisionKind(3);
             h.type(u"2000000"_s);
         }},
        {"a chosen currency",
         [](Hands& h) {
             h.chooseRate(u"7,545"_s);
             h.choose(u"Nadzor i savjet/Savjetovanje/Arhitekti"_s);
             h.type(u"100000"_s);
             h.session.computation().computeCommand();
         }},
    };
    return kRoads;
}

TEST(DerivedWindow, IsTheSameWhateverTheModelHeldBefore) {
    for (const Road& before : roads()) {
        Hands earlier;
        before.walk(earlier);
        for (const Road& after : roads()) {
            SCOPED_TRACE(std::string(before.name) + " then " + after.name);
            Hands later;
            after.walk(later);
            later.session.render();
            WindowModel window = earlier.window();
            showResults(later.state(), window);
            EXPECT_TRUE(window == windowOf(later.state()));
            EXPECT_TRUE(window == later.window());
        }
    }
}

// vesk-calc's sessions derive the model when it is read: after the same road it is the same.
TEST(DerivedWindow, DerivedOnReadIsTheModelDerivedOnRender) {
    for (const Road& road : roads()) {
        Hands onRender;
        Hands onRead(WindowDerivation::OnRead);
        road.walk(onRender);
        road.walk(onRead);
        onRender.session.render();
        onRead.session.render();
        EXPECT_TRUE(onRead.window() == onRender.window()) << road.name;
    }
}

// Each road leaves a window of its own, so the check above compares different models.
TEST(DerivedWindow, TheRoadsLeaveDifferentWindows) {
    std::vector<WindowModel> windows;
    for (const Road& road : roads()) {
        Hands hands;
        road.walk(hands);
        for (const WindowModel& other : windows) {
            EXPECT_FALSE(other == hands.window()) << road.name;
        }
        windows.push_back(hands.window());
    }
}

// A session without a window (vesk-calc, a batch row) derives nothing as it acts, and once
// when the model is read.
TEST(DerivedWindow, WithoutAWindowTheModelIsDerivedOnlyWhenRead) {
    Hands hands(WindowDerivation::OnRead);
    const int atStart = testing_support::StateEditor::derivations(hands.session);
    hands.choose(u"Arhitekti/Projekti zgrada"_s);
    hands.session.input().editInput(u"1500000"_s);
    hands.session.options().categoryClicked(Category::II);
    EXPECT_EQ(testing_support::StateEditor::derivations(hands.session), atStart);
    EXPECT_EQ(hands.window().lblSumamin.text, hands.state().totalMin.text());
    EXPECT_EQ(hands.window().lblSumamin.text, hands.state().totalMin.text());
    EXPECT_EQ(testing_support::StateEditor::derivations(hands.session), atStart + 1);
}

} // namespace
} // namespace vesk
