/*
 * Opens the curve chart beside a running calculation and checks what it draws, says and saves. The
 * tests act on the main window as a user would, by menu, typed value and category, and then read
 * the chart's series by their names, its line of text or its exported files. Expected values come
 * from the session's state or from prices worked out anew in a separate session, so the chart is
 * measured against the calculation and not against itself.
 */
#include "CurvePricing.h"
#include "LinkedCurvesTest.h"
#include "gui/chart/CurveChart.h"

#include <QApplication>
#include <QChart>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::PricedSession;
using testing_support::Trigger;

class CurveWindowTest : public LinkedCurvesTest {
protected:
    // Goes through the menu entry and waits until the window is exposed, as its frame and place
    // are not final before that.
    CurveChartWindow& openCurves() {
        choose(u"mnuDKrivulja"_s);
        CurveChartWindow* curves = linkedCurves(*m_program);
        EXPECT_NE(curves, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(curves));
        return *curves;
    }

    // Series are told apart by the name they were given. A missing name is recorded as a failure;
    // a series of another type under that name comes back as null.
    template <typename Series> Series* seriesNamed(CurveChartWindow& curves, const QString& name) {
        for (QAbstractSeries* series : curves.chart().series()) {
            if (series->name() == name) {
                return qobject_cast<Series*>(series);
            }
        }
        ADD_FAILURE() << "no series " << name.toStdString();
        return nullptr;
    }

    // Leaves a building design priced at 1,000,000 in the given category. The job is chosen first,
    // since the value and the category are entered for it.
    void priceBuilding(const QString& category) {
        choose(u"mnuAvisoko"_s);
        type(u"txtPV"_s, u"1000000"_s);
        click(category);
    }
};

// A missing, empty or longer series gives the point 0, 0, which equals none of the expected
// points, so the comparison fails and nothing is read out of range.
QPointF onlyPoint(QScatterSeries* series) {
    return series != nullptr && series->count() == 1 ? series->at(0) : QPointF();
}

// The window opens beside the main window and moves with the calculation: a click on
// another category redraws it with the job on that category's curves.
TEST_F(CurveWindowTest, OpensBesideTheWindowAndFollowsTheCalculation) {
    priceBuilding(u"optK_2"_s);
    CurveChartWindow& curves = openCurves();
    EXPECT_GE(curves.frameGeometry().left(), window().frameGeometry().right());
    // The curves of the calculation's own category are drawn with a pen wider than 2 and the
    // others with a thinner one. The control optK_2 stands for category III and optK_1 for II.
    EXPECT_TRUE(seriesNamed<QLineSeries>(curves, u"III donji Ns"_s)->pen().widthF() > 2.0);
    EXPECT_EQ(onlyPoint(seriesNamed<QScatterSeries>(curves, u"ovaj posao: donji Ns"_s)),
              QPointF(1000000.0, 305.0));

    click(u"optK_1"_s);
    window_driver::settle();
    EXPECT_TRUE(seriesNamed<QLineSeries>(curves, u"II donji Ns"_s)->pen().widthF() > 2.0);
    EXPECT_TRUE(seriesNamed<QLineSeries>(curves, u"III donji Ns"_s)->pen().widthF() < 2.0);
    // The same 305 as before, now as an upper bound: category II ends at this value where category
    // III begins.
    EXPECT_EQ(onlyPoint(seriesNamed<QScatterSeries>(curves, u"ovaj posao: gornji Ns"_s)),
              QPointF(1000000.0, 305.0));

    click(u"lblOdabir"_s);
    window_driver::settle();
    // After this click the chosen Ns is compared with what the session holds, so no number is
    // fixed here.
    EXPECT_EQ(onlyPoint(seriesNamed<QScatterSeries>(curves, u"ovaj posao: odabrani Ns"_s)),
              QPointF(1000000.0, session().state().chosenNs.orZero()));
}

// Where the main window leaves too little room on its right, the window opens as far right
// as the screen allows, wholly on it.
TEST_F(CurveWindowTest, OpensWhollyOnTheMainWindowsScreen) {
    priceBuilding(u"optK_2"_s);
    const QRect screen = window().screen()->availableGeometry();
    // Leaves 100 pixels free on the right of the main window, too few for the chart.
    window().move(screen.right() - window().frameGeometry().width() - 100, 140);
    CurveChartWindow& curves = openCurves();
    EXPECT_TRUE(screen.contains(curves.frameGeometry())) << curves.frameGeometry().x();
    EXPECT_EQ(curves.screen(), window().screen());
    // To be wholly on the screen the chart has to cover part of the main window; this shows that
    // it did and that the case was really met.
    EXPECT_LT(curves.frameGeometry().left(), window().frameGeometry().right());
}

TEST_F(CurveWindowTest, CtrlKOpensIt) {
    // There is no chart window until it is first asked for, so the one found below was made by the
    // key.
    ASSERT_EQ(m_program->curveWindow(), nullptr);
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    window_driver::settle();
    ASSERT_NE(m_program->curveWindow(), nullptr);
    EXPECT_TRUE(m_program->curveWindow()->widget().isVisible());
}

// One kind of job with curves: the menu path that chooses it, what sets its price off, and whether
// its curves show a fee instead of the bounds in Ns.
struct ChartFamily {
    const char* name;
    QString entry;
    Trigger trigger;
    bool fee;
};

// clang-format off
const ChartFamily kChartFamilies[] = {
    {"design",                 u"Arhitekti/Projekti zgrada"_s,                     Trigger::Category, false},
    {"consulting",             u"Nadzor i savjet/Savjetovanje/Arhitekti"_s,        Trigger::Compute,  false},
    {"supervision",            u"Nadzor i savjet/Nadzor/zgrada"_s,                 Trigger::Category, false},
    {"spatial plan",           u"Prost. plan/DPU"_s,                              Trigger::Compute,  false},
    {"urban plan",             u"Prost. plan/UPU zona"_s,                          Trigger::Scale,    false},
    {"electrical design",      u"El. inž./Automatika i informatika"_s,             Trigger::Category, true},
    {"electrical consulting",  u"Nadzor i savjet/Savjetovanje/Elektroinženjeri"_s, Trigger::Compute,  true},
    {"electrical supervision", u"Nadzor i savjet/Nadzor/elektro. inž. radova"_s,   Trigger::Compute,  true},
};
// clang-format on

// What the chart draws is what a price at that value gives: points of every drawn curve
// against full prices through a fresh session.
TEST_F(CurveWindowTest, SeriesAreEnginePricesAtTheirValues) {
    for (const ChartFamily& family : kChartFamilies) {
        SCOPED_TRACE(family.name);
        restart();
        ASSERT_TRUE(session().selection().chooseMenuEntry(family.entry));
        // The job was chosen in the session directly, past the window's menu, so the window has to
        // be brought up to date by hand.
        window().render(session().window());
        CurveChartWindow& curves = openCurves();
        int checked = 0;
        for (QAbstractSeries* drawn : curves.chart().series()) {
            auto* line = qobject_cast<QLineSeries*>(drawn);
            // A curve carries its index into the samples as a property. Series without it, or that
            // are not lines, are not sampled curves and are passed over.
            const QVariant index = drawn->property(kCurveIndexProperty);
            if (line == nullptr || !index.isValid()) {
                continue;
            }
            const CurveSeries& sampled = curves.samples().series.at(index.toInt());
            const bool upper = line->name() == upperSeriesName(sampled);
            // The number that goes with the trigger: the map scale where the scale sets the price
            // off, else the curve's category, else 0 for a curve with neither.
            const int option = family.trigger == Trigger::Scale ? sampled.mapScale
                               : sampled.category               ? sampled.category->number()
                                                                : 0;
            // Each point costs a full price, so one in 17 is checked, starting with the first: a
            // curve of 40 points is checked at 0, 17 and 34.
            for (int i = 0; i < line->count(); i += 17) {
                const QPointF point = line->at(i);
                // A new session for every point, so that no price depends on the one before it.
                PricedSession priced(family.entry);
                const CalcState& state = priced.price(point.x(), family.trigger, option);
                const double expected = family.fee ? state.chosenAmount.orZero()
                                        : upper    ? state.nsMax
                                                   : state.nsMin;
                // Compared exactly, without a tolerance: the chart must hold the engine's own
                // results, not rounded or interpolated ones.
                EXPECT_EQ(point.y(), expected) << line->name().toStdString() << " at " << point.x();
                ++checked;
            }
        }
        // Without a least count the test would pass even if every series had been passed over.
        EXPECT_GE(checked, 6);
    }
}

// Hovering a curve shows the numbers of its nearest sampled point.
TEST_F(CurveWindowTest, HoverShowsTheNumbers) {
    priceBuilding(u"optK_2"_s);
    CurveChartWindow& curves = openCurves();
    QLineSeries* third = seriesNamed<QLineSeries>(curves, u"III gornji Ns"_s);
    ASSERT_NE(third, nullptr);
    // Raises the signal in place of a real pointer. 1,000,100 is not a sampled value, and the text
    // must give the nearest one that is, 1,000,000.
    emit third->hovered(QPointF(1000100.0, 385.0), true);
    // The amounts are the bounds times 100 kn: 305 gives 30.500,00 and 385 gives 38.500,00.
    EXPECT_EQ(curves.pointText(),
              u"PV 1.000.000 kn, kat. III: 305 - 385 Ns, 30.500,00 kn - 38.500,00 kn"_s);
}

// Two categories' curves meet where one's upper bound is the next one's lower: the pointer
// there is on the calculation's own category.
TEST_F(CurveWindowTest, APointTwoCategoriesShareNamesTheCalculationsOwn) {
    priceBuilding(u"optK_2"_s);
    CurveChartWindow& curves = openCurves();
    QLineSeries* fourth = seriesNamed<QLineSeries>(curves, u"IV donji Ns"_s);
    ASSERT_NE(fourth, nullptr);
    // The signal comes from the lower curve of IV, but at 385 that is also the upper curve of III,
    // the calculation's category, which must win.
    emit fourth->hovered(QPointF(1000100.0, 385.0), true);
    EXPECT_EQ(curves.pointText(),
              u"PV 1.000.000 kn, kat. III: 305 - 385 Ns, 30.500,00 kn - 38.500,00 kn"_s);
    emit fourth->hovered(QPointF(1000100.0, 200.0), true); // off the third's curves
    EXPECT_TRUE(curves.pointText().contains(u"kat. IV"_s)) << curves.pointText().toStdString();
}

// The numbers and names an SVG picture of the chart holds, in order.
QStringList svgTexts(const QString& path) {
    // Reading stops at the end or at the first XML error, so a damaged file gives the texts found
    // up to there.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(file.readAll());
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            // Child elements are included because a label's text may be nested in them; the
            // default would treat such a child as an error.
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    return texts;
}

// Before a category is chosen every curve is named in full; the axes group their digits.
TEST_F(CurveWindowTest, TheLegendNamesEveryCurveAndTheAxesGroupTheirNumbers) {
    // No category is clicked, so none is singled out in the legend.
    choose(u"mnuAvisoko"_s);
    type(u"txtPV"_s, u"1000000"_s);
    CurveChartWindow& curves = openCurves();
    QTemporaryDir folder;
    const QString svg = folder.filePath(u"krivulje.svg"_s);
    ASSERT_TRUE(curves.exportSvg(svg));
    const QStringList texts = svgTexts(svg);
    for (const char* name : {"I donji Ns", "I gornji Ns", "III gornji Ns", "V donji Ns"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(name)))
            << name << " in " << texts.join(u'|').toStdString();
    }
    EXPECT_TRUE(texts.contains(u"1.000.000"_s)) << texts.join(u'|').toStdString();
    // The plain form must be missing too, or an axis with ungrouped digits could go unnoticed.
    EXPECT_FALSE(texts.contains(u"1000000"_s));
}

// "Spremi PNG…" proposes the job's name, and Enter saves under it.
TEST_F(CurveWindowTest, TheSaveDialogProposesTheJobsNameAndEnterSaves) {
    priceBuilding(u"optK_2"_s);
    CurveChartWindow& curves = openCurves();
    QString proposed;
    QString saved;
    // Set before the button is clicked, because the dialog blocks inside that click.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        saved = dialog->selectedFiles().value(0);
        // This is the name field of Qt's own file dialog; a dialog of the system would have no
        // such child.
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(name, nullptr);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QPushButton* png = nullptr;
    for (QPushButton* button : curves.findChildren<QPushButton*>()) {
        // Found by its caption, access mark included, so a changed caption must be changed here as
        // well.
        png = button->text() == u"Spremi &PNG…"_s ? button : png;
    }
    ASSERT_NE(png, nullptr);
    png->click();
    EXPECT_EQ(proposed, u"ARHITEKTONSKI PROJEKT ZGRADE.png"_s);
    EXPECT_TRUE(QFile::exists(saved)) << saved.toStdString();
    EXPECT_EQ(curves.pointText(), u"Spremljeno: "_s + saved);
    // The dialog proposed the folder, not the test, so no temporary folder removes this file.
    QFile::remove(saved);
}

TEST_F(CurveWindowTest, ExportsAPngAndAnSvgWithTheSeries) {
    priceBuilding(u"optK_2"_s);
    CurveChartWindow& curves = openCurves();
    QTemporaryDir folder;
    const QString png = folder.filePath(u"krivulja.png"_s);
    const QString svg = folder.filePath(u"krivulja.svg"_s);
    ASSERT_TRUE(curves.exportPng(png));
    ASSERT_TRUE(curves.exportSvg(svg));
    // QImage is null when the file cannot be read as a picture, so this checks more than that a
    // file exists.
    EXPECT_FALSE(QImage(png).isNull());

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QXmlStreamReader xml(bytes);
    int paths = 0;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // Curves may be written as either element, so both are counted.
            paths += xml.name() == u"path" || xml.name() == u"polyline" ? 1 : 0;
            if (xml.name() == u"text") {
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            }
        }
    }
    // The loop above also ends at an error; this tells a complete document from a broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(paths, 10);
    EXPECT_TRUE(texts.contains(u"III donji Ns"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"ovaj posao: odabrani Ns"_s) ||
                texts.contains(u"ovaj posao: donji Ns"_s));

    // The folder "nema" was not made, so the export has to report failure and not claim a file it
    // could not write.
    EXPECT_FALSE(curves.exportSvg(folder.filePath(u"nema/krivulja.svg"_s)));
}

} // namespace
} // namespace vesk::window_testing
