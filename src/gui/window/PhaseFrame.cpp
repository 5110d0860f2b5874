/*
 * Builds the phase frame at fixed design positions and stores its widgets in WindowElements,
 * through which they are drawn later. buildPhaseFrame makes the frame with its headings, then the
 * blue panel, then the rows through buildRow, and the mask last, because a later sibling stands
 * above earlier ones. The cells of one row have two parents: the norm hours and the chosen amount
 * belong to the panel, the rest to the frame, so their positions count from different corners.
 */
#include "ClickLabel.h"
#include "ElementStyle.h"
#include "PhaseCheckBox.h"
#include "WindowColours.h"
#include "WindowElements.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

// The phase frame fraFaze: eight rows of name, share, inclusion, the amounts at the lower
// and upper norm hours, and on the blue panel the chosen norm hours and amounts; the mask
// fraMaskaFaza over the rows a service does not use.
namespace vesk {

namespace {

constexpr int kCellHeight = 255;
// The steps between rows are uneven (405, 405, 400, 400, 400, 420, 390), so the tops are listed
// and not computed. A larger kMaxPhases without new entries would leave the added tops at 0.
constexpr std::array<int, kMaxPhases> kRowTops{330, 735, 1140, 1540, 1940, 2340, 2760, 3150};
constexpr int kPanelLeft = 3255;
constexpr int kPanelTop = 45;
constexpr int kPanelRise = 45; // the panel's cells stand higher than the rest of their row
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

QLabel* addAmount(QWidget* parent, const QString& name, int left, int top, const QColor& back,
                  const QColor& text) {
    QLabel* amount = addLabel(parent, name, left, top, 960, kCellHeight, {}, kRight);
    keepOnOneLine(amount);
    setBackground(amount, back);
    setForeground(amount, text);
    return amount;
}

void buildRow(QFrame* frame, QFrame* panel, int i, PhaseRowElements& row) {
    const int top = kRowTops[static_cast<size_t>(i)];
    // Converts a top in the frame to one in the panel. For the first row 330 - 45 - 45 = 240,
    // which lies at 285 in the frame, 45 above the row's other cells.
    const int panelTop = top - kPanelRise - kPanelTop;
    row.lblnf = addLabel(frame, arrayElementName(QStringLiteral("lblnf"), i), 60, top, 1650,
                         kCellHeight, {}, Qt::AlignLeft | Qt::AlignVCenter);
    row.lblnf->setWordWrap(false);
    row.lblF = addLabel(frame, arrayElementName(QStringLiteral("lblF"), i), 1740, top, 240,
                        kCellHeight, {}, Qt::AlignCenter);
    row.chkF = new PhaseCheckBox(frame);
    row.chkF->setObjectName(arrayElementName(QStringLiteral("chkF"), i));
    row.chkF->setChecked(true);
    placeElement(row.chkF, 2040, top, 225, kCellHeight);
    row.lblFc = addAmount(frame, arrayElementName(QStringLiteral("lblFc"), i), 2280, top,
                          colours::kLightYellow, colours::kGreen);

    // Set up by hand and not through addAmount, because this cell has to be a ClickLabel and is
    // narrower, 540 against 960.
    row.lblNs = new ClickLabel(panel);
    row.lblNs->setObjectName(arrayElementName(QStringLiteral("lblNs"), i));
    row.lblNs->setAlignment(kRight);
    keepOnOneLine(row.lblNs);
    placeElement(row.lblNs, 60, panelTop, 540, kCellHeight);
    setBackground(row.lblNs, colours::kLightOrange);
    row.lblNs->setToolTip(QStringLiteral("Klik, ispravak"));
    // In the first two rows the amount starts 15 further left, so it ends at 1620 there and at
    // 1635 in the others.
    row.lblO = addAmount(panel, arrayElementName(QStringLiteral("lblO"), i), i < 2 ? 660 : 675,
                         panelTop, colours::kWhite, colours::kBlue);

    row.lblFcm = addAmount(frame, arrayElementName(QStringLiteral("lblFcm"), i), 5010, top,
                           colours::kLightYellow, colours::kDarkRed);
}

} // namespace

void buildPhaseFrame(QWidget* content, WindowElements& e) {
    QFrame* frame = addFrame(content, QStringLiteral("fraFaze"), 5100, 375, 6060, 3435, true);
    e.fraFaze = frame;
    e.lblFaze = addLabel(frame, QStringLiteral("lblFaze"), 210, 105, 1500, 225,
                         QStringLiteral("Faze pr. i cijena"));
    e.lblPostotak =
        addLabel(frame, QStringLiteral("lblPostotak"), 1800, 90, 240, 225, QStringLiteral("%"));
    e.lblFmin = addLabel(frame, QStringLiteral("lblFmin"), 2280, 90, 960, 225,
                         QStringLiteral(" Najmanje "), Qt::AlignHCenter | Qt::AlignTop);
    setElementFont(e.lblFmin, 8.25, true);
    e.lblFmax = addLabel(frame, QStringLiteral("lblFmax"), 5055, 90, 960, 225,
                         QStringLiteral(" Najviše "), Qt::AlignHCenter | Qt::AlignTop);
    setElementFont(e.lblFmax, 8.25, true);

    e.picNsIznos =
        addFrame(frame, QStringLiteral("picNsIznos"), kPanelLeft, kPanelTop, 1725, 3345, false);
    setBackground(e.picNsIznos, colours::kPanelBlue);
    addLabel(e.picNsIznos, QStringLiteral("lblNsNaslov"), 60, 15, 540, 210, QStringLiteral("Ns"),
             Qt::AlignHCenter | Qt::AlignTop);
    addLabel(e.picNsIznos, QStringLiteral("lblIznosNaslov"), 660, 15, 975, 210,
             QStringLiteral("I z n o s"), Qt::AlignHCenter | Qt::AlignTop);

    for (int i = 0; i < kMaxPhases; ++i) {
        buildRow(frame, e.picNsIznos, i, e.phases[static_cast<size_t>(i)]);
    }

    // Borderless, in the frame's own colour, above every row; placed by the phase count.
    e.fraMaskaFaza = addFrame(frame, QStringLiteral("fraMaskaFaza"), 30, 1440, 6270, 2400, false);
    // The colour is read from the frame once, here; a later change of the frame's background would
    // have to be repeated on the mask, or the covered area would show.
    setBackground(e.fraMaskaFaza, frame->palette().color(QPalette::Window));
    e.fraMaskaFaza->hide();
}

} // namespace vesk
