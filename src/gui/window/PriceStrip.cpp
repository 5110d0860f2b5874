/*
 * Builds the price strip at fixed design positions and stores its widgets in WindowElements,
 * through which they are drawn later. The lowest and highest totals stand on the strip itself,
 * while the chosen norm hours and amount stand on a panel of their own, so their positions count
 * from that panel's corner. addValue gives the four values their common height, alignment and
 * single line.
 */
#include "ClickLabel.h"
#include "ElementStyle.h"
#include "WindowColours.h"
#include "WindowElements.h"

#include <QFrame>
#include <QLabel>

// The price strip picCijena: the lowest and highest totals and, on the blue panel, the
// chosen norm hours and the chosen amount. Each of the four values takes a click.
namespace vesk {

namespace {

constexpr int kValueHeight = 255;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

ClickLabel* addValue(QWidget* parent, const QString& name, int left, int top, int width,
                     const QColor& back, const QColor& text, const QString& toolTip) {
    auto* value = new ClickLabel(parent);
    value->setObjectName(name);
    value->setAlignment(kRight);
    keepOnOneLine(value);
    placeElement(value, left, top, width, kValueHeight);
    setBackground(value, back);
    setForeground(value, text);
    // Holds until the first drawing, which puts the model's tooltip in its place if the two
    // differ.
    value->setToolTip(toolTip);
    return value;
}

} // namespace

void buildPriceStrip(QWidget* content, WindowElements& e) {
    QFrame* strip = addFrame(content, QStringLiteral("picCijena"), 5100, 3780, 6045, 450, false);
    e.picCijena = strip;
    setBackground(strip, colours::kPriceBox);

    e.lblUk = addLabel(strip, QStringLiteral("lblUk"), 390, 90, 1200, kValueHeight,
                       QStringLiteral("Ukupno:"), Qt::AlignLeft | Qt::AlignVCenter);
    setElementFont(e.lblUk, 9.75, true);
    e.lblValutaF = addLabel(strip, QStringLiteral("lblValutaF"), 1650, 90, 450, kValueHeight, {},
                            Qt::AlignLeft | Qt::AlignVCenter);
    const QString chosenTip = QStringLiteral("Klik, odabrano");
    e.lblSumamin = addValue(strip, QStringLiteral("lblSumamin"), 2190, 90, 960,
                            colours::kLightYellow, colours::kGreen, chosenTip);

    // Starts 30 above the strip, which clips that part, and ends at 420 of the strip's 450. A
    // value at 165 in the panel therefore lies at 135 in the strip, 45 lower than the totals
    // beside it.
    e.picOdabir = addFrame(strip, QStringLiteral("picOdabir"), 3240, -30, 1740, 450, false);
    setBackground(e.picOdabir, colours::kPanelBlue);
    QLabel* heading = addLabel(e.picOdabir, QStringLiteral("lblOdabirNaslov"), 0, 15, 1740, 150,
                               QStringLiteral("O  D  A  B  I  R"), Qt::AlignCenter);
    setElementFont(heading, 6.75, false);
    setForeground(heading, colours::kLightYellow);
    e.lblSumaNs = addValue(e.picOdabir, QStringLiteral("lblSumaNs"), 30, 165, 570,
                           colours::kLightOrange, Qt::black, QStringLiteral("Klik, željeni Ns"));
    e.lblOdabir = addValue(e.picOdabir, QStringLiteral("lblOdabir"), 645, 165, 960, colours::kWhite,
                           colours::kBlue, QStringLiteral("Klik, srednji broj Ns"));

    // Begins where the panel ends, 3240 + 1740 = 4980, so moving or widening the panel means
    // moving this value too.
    e.lblSumamax = addValue(strip, QStringLiteral("lblSumamax"), 4980, 90, 960,
                            colours::kLightYellow, colours::kDarkRed, chosenTip);
}

} // namespace vesk
