/*
 * Builds two views that take up the same rectangle at the right of the window, and stores their
 * widgets in WindowElements, through which other code reaches them. The title and the options are
 * children of the panel, so they are placed relative to it and are hidden along with it. The
 * captions of the options come from the catalogue.
 */
#include "ElementStyle.h"
#include "OptionButton.h"
#include "WindowColours.h"
#include "WindowElements.h"
#include "catalogue/Catalogue.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

// The supervision panel picNdzr with its 15 kinds in two columns, and the chambers' names
// lblMaskaF beneath it, which show while neither the phases nor the panel do.
namespace vesk {

namespace {

// Shared by the label and the panel, so a change here moves both and they keep covering each other
// exactly.
constexpr int kRightPanelLeft = 5565;
constexpr int kRightPanelTop = 420;
constexpr int kRightPanelWidth = 5100;
constexpr int kRightPanelHeight = 3330;
constexpr int kFirstColumnKinds = 8;

} // namespace

void buildChambersBackground(QWidget* content, WindowElements& e) {
    e.lblMaskaF = addLabel(content, QStringLiteral("lblMaskaF"), kRightPanelLeft, kRightPanelTop,
                           kRightPanelWidth, kRightPanelHeight, {}, Qt::AlignCenter);
    e.lblMaskaF->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(e.lblMaskaF, colours::kChambersBack);
    setForeground(e.lblMaskaF, colours::kChambersText);
    setElementFont(e.lblMaskaF, 14.25, true);
}

void buildSupervisionPanel(QWidget* content, WindowElements& e) {
    QFrame* panel = addFrame(content, QStringLiteral("picNdzr"), kRightPanelLeft, kRightPanelTop,
                             kRightPanelWidth, kRightPanelHeight, false);
    e.picNdzr = panel;
    setBackground(panel, colours::kSupervisionBack);
    e.lblNadz =
        addLabel(panel, QStringLiteral("lblNadz"), 600, 60, 3900, 330,
                 QStringLiteral("NADZOR   NAD IZVOĐENJEM"), Qt::AlignLeft | Qt::AlignVCenter);
    setElementFont(e.lblNadz, 12.0, true);
    setForeground(e.lblNadz, colours::kPurple);
    for (int i = 0; i < kSupervisionKinds; ++i) {
        // Kinds 0 to 7 fill the left column and 8 to 14 the right: kind 8 is row 0 again, and kind
        // 14 is row 6 with its top at 2640. Row 7 ends at 3210, so a ninth row, starting at 3360,
        // would fall outside the panel's height of 3330.
        const bool first = i < kFirstColumnKinds;
        const int row = first ? i : i - kFirstColumnKinds;
        auto* option = new OptionButton(panel);
        option->setObjectName(arrayElementName(QStringLiteral("optNdz"), i));
        // A kind without a catalogue row still gets its button, only without a caption, so that
        // each place in optNdz is filled.
        if (const ServiceRow* kind = supervisionRow(i)) {
            option->setText(kind->menuCaption);
        }
        placeElement(option, first ? 30 : 2580, 480 + 360 * row, 2460, 210);
        e.optNdz[static_cast<size_t>(i)] = option;
    }
}

} // namespace vesk
