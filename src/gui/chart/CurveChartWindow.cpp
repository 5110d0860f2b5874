/*
 * Shows the curves of the current calculation in a window of their own, which redraws when told to
 * follow and exports the picture as PNG or SVG. `follow` compares a key of the calculation's state
 * with the one last drawn, and only a difference leads to `redraw`, which samples the curves,
 * draws them and connects the new series to the pointer text. `m_samples` is shared by the
 * drawing, the hover text and the SVG export, so it has to match the chart on screen. Both exports
 * report success only after the finished file has been committed.
 */
#include "CurveChartWindow.h"

#include "ChartSvg.h"
#include "CurveChart.h"
#include "documents/CalculationReport.h"
#include "documents/SafeFileName.h"
#include "engine/CalcState.h"
#include "gui/placement/ScreenPlacement.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPointHint = u"Zadržite pokazivač iznad krivulje za njezine brojeve."_s;

constexpr QSize kWindowSize(760, 560);

// The category takes precedence, and the map scale is named only without one: a scale of 1000 adds
// "M 1:1000".
QString chartTitle(const CalcState& state) {
    QString title = state.title;
    if (state.category) {
        title += u", kat. "_s + state.category->numeral();
    } else if (state.mapScale > 0) {
        title += u", M 1:"_s + QString::number(state.mapScale);
    }
    return title;
}

} // namespace

CurveChartWindow::CurveChartWindow(const CurveSource& source, QWidget* beside)
    : QWidget(beside, Qt::Window)
    , m_source(source)
    , m_beside(beside) {
    setObjectName(u"frmKrivulja"_s);
    setWindowTitle(u"Krivulja norma sati"_s);
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the chart.
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_pointText = new QLabel(kPointHint, this);
    m_pointText->setObjectName(u"lblKrivuljaBroj"_s);
    auto* png = new QPushButton(u"Spremi &PNG…"_s, this);
    auto* svg = new QPushButton(u"Spremi &SVG…"_s, this);
    auto* close = new QPushButton(u"&Zatvori"_s, this);
    connect(png, &QPushButton::clicked, this, [this] { askExport(false); });
    connect(svg, &QPushButton::clicked, this, [this] { askExport(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pointText, 1);
    buttons->addWidget(png);
    buttons->addWidget(svg);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(kWindowSize);
}

// The values whose change calls for a new drawing. A value that affects the curves or their labels
// but is not in this key would leave the old picture standing when it changes.
CurveChartWindow::Key CurveChartWindow::keyOf() const {
    const CalcState& s = m_source.state();
    return {s.serviceCode,
            s.supervisionKind,
            s.unitBased,
            s.budgetValue,
            s.category,
            s.mapScale,
            s.currency.kunaFactor(),
            s.currency.rate(),
            s.hourPrice,
            s.nsMin,
            s.nsMax,
            s.chosenNs.orZero(),
            s.chosenAmount.value,
            s.totalMin.value,
            s.pvLow,
            s.pvHigh,
            s.currency.entryLabel(),
            s.title,
            s.pricePanelShown};
}

void CurveChartWindow::showBeside() {
    // Only a hidden window is placed, so one already open stays where the user moved it.
    if (m_beside != nullptr && !isVisible()) {
        // Right of the main window where its screen has room, else as far right as it has.
        const QRect main = m_beside->frameGeometry();
        // `right()` is the last pixel inside the frame, hence the 1: a frame 800 wide at 0 ends at
        // 799, and this window starts at 800.
        moveOntoOwnersScreen(*this, m_beside, QPoint(main.right() + 1, main.top()));
    }
    follow();
    show();
    raise();
}

void CurveChartWindow::follow() {
    const Key key = keyOf();
    // `m_drawn` is empty before the first drawing, so that one always goes ahead. An equal key
    // leaves the chart and the numbers last pointed at as they are.
    if (m_drawn && *m_drawn == key) {
        return;
    }
    m_drawn = key;
    redraw();
}

void CurveChartWindow::redraw() {
    const CalcState state = m_source.stateWithBoundsInForce();
    // The samples are replaced before the chart is drawn, because the indexes stored on the new
    // series refer to them.
    m_samples = sampleCurves(state);
    drawCurveChart(*m_chart, m_samples, chartTitle(state));
    // Each drawing makes new series, so they are connected anew; the old connections went with the
    // old series.
    connectHover();
    m_pointText->setText(m_samples.series.empty() ? u"Odaberite uslugu."_s : kPointHint);
}

void CurveChartWindow::connectHover() {
    for (QAbstractSeries* series : m_chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        const QVariant index = series->property(kCurveIndexProperty);
        // Passes over the job's points, which are not line series, and the dashed marks, which
        // carry no curve index.
        if (line == nullptr || !index.isValid()) {
            continue;
        }
        connect(line, &QLineSeries::hovered, this,
                [this, curve = index.toInt()](const QPointF& point, bool entered) {
                    // Leaving a curve does nothing, so its last numbers stay readable.
                    if (entered) {
                        m_pointText->setText(curvePointText(
                            m_samples, curveUnderPointer(m_samples, curve, point), point.x()));
                    }
                });
    }
}

QString CurveChartWindow::pointText() const {
    return m_pointText->text();
}

bool CurveChartWindow::exportPng(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!m_view->grab().save(&file, "PNG")) {
        // `QSaveFile` writes to a temporary file until `commit`, so a failed export leaves an
        // earlier file of that name as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CurveChartWindow::exportSvg(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!writeChartSvg(file, {*m_view, windowTitle(), m_chart->title(), m_samples})) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CurveChartWindow::askExport(bool svg) {
    const QString suffix = svg ? u".svg"_s : u".png"_s;
    // Proposed under the job's name, so that Enter saves it.
    const QString folder = m_exportFolder.isEmpty() ? m_source.documentsFolder() : m_exportFolder;
    const QString title = documentTitle(m_source.state()).trimmed();
    const QString stem = title.isEmpty() ? u"krivulja"_s : documentFileStem(folder, title);
    QFileDialog dialog(this, u"Spremi krivulju"_s, QDir(folder).filePath(stem + suffix),
                       svg ? u"Slika SVG (*.svg)"_s : u"Slika PNG (*.png)"_s);
    dialog.setObjectName(u"dlgSpremiKrivulju"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt expects the suffix without its dot: ".svg" becomes "svg".
    dialog.setDefaultSuffix(suffix.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().constFirst();
    // The next export starts in this folder, even if this one fails to write.
    m_exportFolder = QFileInfo(path).path();
    // Qt adds its default suffix only to a name that has none, so "plan 1.5" can arrive without
    // one of ours and becomes "plan 1.5.svg" here.
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
    }
    const bool written = svg ? exportSvg(path) : exportPng(path);
    m_pointText->setText(written ? u"Spremljeno: "_s + path : u"Ne mogu spremiti "_s + path);
}

} // namespace vesk
