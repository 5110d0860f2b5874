#include "RoadFixture.h"
#include "catalogue/Catalogue.h"

#include <functional>

// Which category and scale options take a click, as the session answers it from the state
// (vesk-calc asks it), against what the window's options show: shown in a shown frame, and
// enabled.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::Hands;

struct ClickableCase {
    const char* name;
    std::function<void(Hands&)> walk;
    // Left empty when no category takes a click, which is also what joining an empty list gives.
    QString categories; // the clickable ones, "I,II,III"
    QString scales;     // "1000,2000"
};

void priceService(Hands& h, QStringView code, const QString& value) {
    const ServiceRow* row = firstRowWithCode(code);
    ASSERT_NE(row, nullptr);
    h.session.selection().selectService(*row);
    h.type(value);
}

QString clickableCategories(const Hands& h) {
    QStringList names;
    for (const Category category : Category::all()) {
        if (h.session.options().categoryClickable(category)) {
            names.append(category.numeral());
        }
    }
    return names.join(u',');
}

QString clickableScales(const Hands& h) {
    static constexpr std::array<int, kScaleCount> kScales{1000, 2000, 5000};
    QStringList scales;
    for (int k = 0; k < kScaleCount; ++k) {
        if (h.session.options().scaleClickable(k)) {
            scales.append(QString::number(kScales[static_cast<size_t>(k)]));
        }
    }
    return scales.join(u',');
}

// clang-format off
const std::vector<ClickableCase>& cases() {
    static const std::vector<ClickableCase> kCases{
        {"start-up", [](Hands&) {}, {}, {}},
        {"building design", [](Hands& h) { priceService(h, u"Avisoko", u"1000000"_s); }, u"I,II,III,IV,V"_s, {}},
        {"top category III", [](Hands& h) { priceService(h, u"Gvoda", u"100000"_s); }, u"I,II,III"_s, {}},
        {"top category IV", [](Hands& h) { priceService(h, u"GNluke", u"100000"_s); }, u"I,II,III,IV"_s, {}},
        {"six columns", [](Hands& h) { priceService(h, u"Einst", u"800000"_s); }, u"I,II,III,IV,V,VI"_s, {}},
        {"category I refused above its limit",
         [](Hands& h) { priceService(h, u"Avisoko", u"30000000"_s); h.boxes.expectMessage(u" Unos izvan granica"_s); h.session.options().categoryClicked(Category::I); },
         u"II,III,IV,V"_s, {}},
        {"after a computed category", [](Hands& h) { priceService(h, u"Avisoko", u"1000000"_s); h.session.options().categoryClicked(Category::III); },
         u"I,II,III,IV,V"_s, {}},
        {"spatial plan", [](Hands& h) { priceService(h, u"PPUPUN", u"10000"_s); }, {}, u"1000,2000,5000"_s},
        {"small plan refuses 1:5000", [](Hands& h) { priceService(h, u"PPUPUN", u"1000"_s); h.boxes.expectMessage(u" Ne može"_s); h.session.options().scaleClicked(2); },
         {}, u"1000"_s},
        {"large plan refuses 1:5000", [](Hands& h) { priceService(h, u"PPUPUN", u"40000"_s); h.boxes.expectMessage(u" Ne može"_s); h.session.options().scaleClicked(2); },
         {}, u"1000,2000"_s},
        {"supervised works", [](Hands& h) { h.session.supervision().openSupervisionPanel(); h.session.supervision().chooseSupervisionKind(3); h.type(u"2000000"_s); },
         u"I,II,III,IV,V"_s, {}},
        {"consulting", [](Hands& h) { priceService(h, u"KonzA", u"500000"_s); }, {}, {}},
    };
    return kCases;
}
// clang-format on

TEST(ClickableOptions, AreTheOptionsTheWindowShowsEnabled) {
    for (const ClickableCase& c : cases()) {
        SCOPED_TRACE(c.name);
        Hands h(WindowDerivation::OnRead);
        c.walk(h);
        EXPECT_EQ(clickableCategories(h), c.categories);
        EXPECT_EQ(clickableScales(h), c.scales);
        const WindowModel& w = h.window();
        for (const Category category : Category::all()) {
            const Element& option = w.optK[static_cast<size_t>(category.index())];
            EXPECT_EQ(h.session.options().categoryClickable(category),
                      w.fraKat.shown && option.shown && option.enabled)
                << "category " << category.number();
        }
        for (int k = 0; k < kScaleCount; ++k) {
            const Element& option = w.optM[static_cast<size_t>(k)];
            EXPECT_EQ(h.session.options().scaleClickable(k),
                      w.fraMjerilo.shown && option.shown && option.enabled)
                << "scale " << k;
        }
        EXPECT_FALSE(h.session.options().scaleClickable(kScaleCount));
    }
}

} // namespace
} // namespace vesk
