#include "WindowFixture.h"

#include <QLabel>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

struct SewerCase {
    const char* value;
    int category; // optK index
};

// Both refusals of a category for small sewer works stand at one point inside the window,
// at its middle height.
TEST_F(WindowTest, ASewerCategoryRefusalStandsBesideTheValue) {
    size_t shown = 0;
    for (const SewerCase& c : {SewerCase{"200000", 3}, SewerCase{"1000000", 4}}) {
        choose(u"mnuGNkanal"_s);
        type(u"txtPV"_s, QString::fromLatin1(c.value));
        m_boxes.expectMessage(u" Ne može"_s);
        click(u"optK_%1"_s.arg(c.category));
        ASSERT_EQ(m_boxes.messages().size(), ++shown) << c.value;
        const BoxRequest box = m_boxes.messages().back();
        const QRect frame = window().frameGeometry();
        EXPECT_EQ(box.x, 15 * find<QWidget>(u"txtPV"_s)->width()) << c.value;
        EXPECT_GT(box.x, 15 * frame.x()) << c.value;
        EXPECT_LT(box.x, 15 * frame.right()) << c.value;
        EXPECT_GT(box.y, 15 * frame.y()) << c.value;
    }
}

} // namespace
} // namespace vesk::window_testing
