// The curves' window as the program opens it: from the vesk-chart module, or a box when the
// module is not there.
#include "WindowFixture.h"
#include "gui/chart/CurveModuleLoader.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

class CurveModuleTest : public WindowTest {
protected:
    void SetUp() override {}

    void startWithModulesIn(const QString& folder) {
        m_curveWindows = moduleCurveWindows({folder});
        WindowTest::SetUp();
    }

    // The pen width of the series of that name in the module's chart, or 0 without it.
    double penOf(QWidget& curves, const QString& name) {
        auto* view = curves.findChild<QChartView*>();
        if (view == nullptr) {
            ADD_FAILURE() << "the curves' window holds no chart";
            return 0.0;
        }
        for (QAbstractSeries* series : view->chart()->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series); line && line->name() == name) {
                return line->pen().widthF();
            }
        }
        return 0.0;
    }
};

TEST_F(CurveModuleTest, TheMenuItemOpensTheModulesWindowWhichFollowsTheCalculation) {
    startWithModulesIn(QStringLiteral(VESK_CHART_MODULE_FOLDER));
    choose(u"mnuAvisoko"_s);
    type(u"txtPV"_s, u"1000000"_s);
    click(u"optK_2"_s);
    choose(u"mnuDKrivulja"_s);
    ASSERT_NE(m_program->curveWindow(), nullptr);
    QWidget& curves = m_program->curveWindow()->widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&curves));
    EXPECT_EQ(curves.windowTitle(), u"Krivulja norma sati"_s);
    EXPECT_GT(penOf(curves, u"III donji Ns"_s), 2.0);

    click(u"optK_1"_s);
    window_driver::settle();
    EXPECT_GT(penOf(curves, u"II donji Ns"_s), 2.0);
    EXPECT_LT(penOf(curves, u"III donji Ns"_s), 2.0);
}

// Each opening tries again; the window goes on without the curves.
TEST_F(CurveModuleTest, WithoutTheModuleABoxNamesTheMissingLibrary) {
    const QTemporaryDir empty;
    startWithModulesIn(empty.path());
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_boxes.expectMessage(u"Krivulja norma sati"_s);
        choose(u"mnuDKrivulja"_s);
        ASSERT_EQ(m_boxes.messages().size(), static_cast<size_t>(attempt + 1));
        const BoxRequest& box = m_boxes.messages().back();
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_TRUE(box.text.contains(u"vesk-chart"_s)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(empty.path() + u" (nema ga)"_s)) << box.text.toStdString();
        EXPECT_EQ(m_program->curveWindow(), nullptr);
    }
    EXPECT_TRUE(window().isVisible());
}

} // namespace
} // namespace vesk::window_testing
