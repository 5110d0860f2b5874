#pragma once

#include "curves/CurveSamples.h"
#include "gui/chart/CurveWindow.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <tuple>

class QChart;
class QChartView;
class QLabel;

// "Krivulja norma sati": a window of its own beside the main window that shows where the
// calculation stands on the regulation's curves and follows it as it changes. Hovering a
// curve shows its numbers; the chart is exported as PNG or SVG.
namespace vesk {

class CurveChartWindow : public QWidget, public CurveWindow {
    Q_OBJECT
public:
    // `source` holds the calculation it follows; `beside` is the window it stands next to.
    CurveChartWindow(const CurveSource& source, QWidget* beside);

    QWidget& widget() override { return *this; }
    void showBeside() override;
    void follow() override;

    const CurveSamples& samples() const { return m_samples; }
    QChart& chart() const { return *m_chart; }
    QString pointText() const;

    // False with nothing written when the file cannot be written.
    bool exportPng(const QString& path);
    bool exportSvg(const QString& path);

private:
    void redraw();
    void connectHover();
    void askExport(bool svg);

    // What the curves show of the calculation.
    using Key =
        std::tuple<QString, QString, bool, std::optional<double>, std::optional<Category>, int,
                   double, double, double, double, std::int32_t, double, std::optional<double>,
                   std::optional<double>, std::int32_t, std::int32_t, QString, QString, bool>;
    Key keyOf() const;

    const CurveSource& m_source;
    QWidget* m_beside;
    CurveSamples m_samples;
    std::optional<Key> m_drawn;
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QLabel* m_pointText = nullptr;
    QString m_exportFolder; // where the last picture went
};

} // namespace vesk
