/*
 * Builds the widgets of one panel of the main window and stores a pointer to each in the
 * WindowElements it is given. buildInputFrame makes the outer frame first and the helpers fill it,
 * making an inner frame before the elements inside it, because places are twips relative to the
 * parent. The Qt parent owns each widget. Labels built without a text start empty, and no figure
 * is worked out here. The order of creation matters too: Qt's default tab order follows it, and a
 * later sibling is stacked above an earlier one.
 */
#include "ClickLabel.h"
#include "ElementStyle.h"
#include "OptionButton.h"
#include "WindowColours.h"
#include "WindowElements.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// The input frame fraUlaz: price box, chambers' logo, the deviation note, the job's name,
// the service title and prompt, the budget-value box, the range, the category and scale
// choices and the notes below them. Sizes the design leaves open (numerals, options,
// headings) are chosen to keep five or six category columns apart.
namespace vesk {

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kCentredTop = Qt::AlignHCenter | Qt::AlignTop;

constexpr int kOptionSide = 255;
constexpr int kNumeralWidth = 345;
constexpr int kNumeralHeight = 225;
// Indexes 4 and 5 have the same left edge in both tables, so as built here the fifth and sixth
// columns lie on top of each other; showing both at once needs one of them moved. The three
// category tables are indexed together and must stay in step.
constexpr std::array<int, kCategoryCount> kNumeralLefts{195, 750, 1305, 1860, 2430, 2430};
constexpr std::array<int, kCategoryCount> kOptionLefts{120, 690, 1260, 1830, 2400, 2400};
constexpr std::array<int, kCategoryCount> kOptionTops{600, 600, 600, 600, 585, 600};
constexpr std::array<int, kScaleCount> kScaleLefts{660, 1200, 1740};

ClickLabel* addPriceLabel(QWidget* box, const QString& name, int top, int height,
                          const QString& text, bool value) {
    auto* label = new ClickLabel(text, box);
    label->setObjectName(name);
    label->setAlignment(kCentred);
    placeElement(label, 0, top, 660, height);
    setBackground(label, colours::kPriceLabel);
    if (value) {
        // Passing the label's present size changes its weight only.
        setElementFont(label, label->font().pointSizeF(), true);
        setForeground(label, colours::kBlue);
        label->setToolTip(QStringLiteral("Postavke"));
    }
    return label;
}

void buildPriceBox(QFrame* frame, WindowElements& e) {
    e.picture1 = addFrame(frame, QStringLiteral("Picture1"), 90, 135, 690, 960, false);
    setBackground(e.picture1, colours::kPriceBox);
    // The rows run from 0 to 225, 210 to 420, 480 to 705 and 690 to 930 twips, within the box's
    // height of 960. The first two and the last two overlap by 15, so a taller row covers more of
    // its neighbour.
    e.lblnNs = addPriceLabel(e.picture1, QStringLiteral("lblnNs"), 0, 225, {}, false);
    e.lblcNs = addPriceLabel(e.picture1, QStringLiteral("lblcNs"), 210, 210, {}, true);
    e.lblT =
        addPriceLabel(e.picture1, QStringLiteral("lblT"), 480, 225, QStringLiteral("Tečaj"), false);
    e.lblKurs = addPriceLabel(e.picture1, QStringLiteral("lblKurs"), 690, 240, {}, true);
}

void buildBudgetBox(QFrame* frame, WindowElements& e) {
    e.fraPV = addFrame(frame, QStringLiteral("fraPV"), 735, 1965, 3600, 510, true);
    e.lblPv = addLabel(e.fraPV, QStringLiteral("lblPv"), 60, 60, 1110, 435, {},
                       Qt::AlignLeft | Qt::AlignVCenter);
    setElementFont(e.lblPv, 8.25, true);
    e.txtPV = new QLineEdit(e.fraPV);
    e.txtPV->setObjectName(QStringLiteral("txtPV"));
    e.txtPV->setAlignment(Qt::AlignCenter);
    setElementFont(e.txtPV, 12.0, false);
    placeElement(e.txtPV, 1200, 60, 1860, 420);
    e.lblValuta = addLabel(e.fraPV, QStringLiteral("lblValuta"), 3090, 150, 450, 300, {}, kCentred);
    setElementFont(e.lblValuta, 9.75, true);
}

void buildCategories(QFrame* frame, WindowElements& e) {
    e.fraKat = addFrame(frame, QStringLiteral("fraKat"), 1155, 2700, 2745, 915, true);
    e.lblKat = addLabel(e.fraKat, QStringLiteral("lblKat"), 750, 90, 1500, 225,
                        QStringLiteral("Stupanj složenosti"));
    for (int k = 0; k < kCategoryCount; ++k) {
        const auto i = static_cast<size_t>(k);
        // The numerals' names count from 1 and the options' from 0: k = 0 makes lblK1 beside
        // optK_0. Code that finds elements by name has to allow for that. The result of atIndex is
        // dereferenced unchecked, so it must give a category for every index below kCategoryCount.
        e.lblK[i] = addLabel(e.fraKat, QStringLiteral("lblK%1").arg(k + 1), kNumeralLefts[i], 330,
                             kNumeralWidth, kNumeralHeight, Category::atIndex(k)->numeral());
        e.optK[i] = new OptionButton(e.fraKat);
        e.optK[i]->setObjectName(arrayElementName(QStringLiteral("optK"), k));
        placeElement(e.optK[i], kOptionLefts[i], kOptionTops[i], kOptionSide, kOptionSide);
    }
}

void buildScales(QFrame* frame, WindowElements& e) {
    // This frame starts at the same height as fraKat and lies within its width (1440 to 3600
    // against 1155 to 3900). Being made later it covers that part of the categories while both
    // show.
    e.fraMjerilo = addFrame(frame, QStringLiteral("fraMjerilo"), 1440, 2700, 2160, 660, true);
    // One label holds all three captions, spaced apart by blanks, so a change of font or text
    // shifts them against the option buttons below. Their order must match kScaleLefts.
    e.lblMj = addLabel(e.fraMjerilo, QStringLiteral("lblMj"), 540, 75, 1560, 225,
                       QStringLiteral("1000     2000     5000"));
    e.lblM =
        addLabel(e.fraMjerilo, QStringLiteral("lblM"), 60, 330, 600, 255, QStringLiteral("M 1 :"));
    setElementFont(e.lblM, 9.75, true);
    for (int m = 0; m < kScaleCount; ++m) {
        const auto i = static_cast<size_t>(m);
        e.optM[i] = new OptionButton(e.fraMjerilo);
        e.optM[i]->setObjectName(arrayElementName(QStringLiteral("optM"), m));
        placeElement(e.optM[i], kScaleLefts[i], 360, kOptionSide, kOptionSide);
    }
}

// A note starts empty and hidden, so whatever gives it a text must also show it.
QLabel* addNote(QFrame* frame, const QString& name, int left, int top, int width, int height,
                Qt::Alignment alignment) {
    QLabel* note = addLabel(frame, name, left, top, width, height, {}, alignment);
    setForeground(note, colours::kBlue);
    note->hide();
    return note;
}

} // namespace

void buildInputFrame(QWidget* content, WindowElements& e) {
    QFrame* frame = addFrame(content, QStringLiteral("fraUlaz"), 0, 375, 5070, 3870, true);
    e.fraUlaz = frame;
    // Qt passes a tooltip request up to the parent when a child has no tooltip of its own, so this
    // one also serves the elements inside the frame; the two price values keep theirs.
    frame->setToolTip(QStringLiteral("Pomoć,  F1 / F4"));

    buildPriceBox(frame, e);

    e.lblLogo = addLabel(frame, QStringLiteral("lblLogo"), 1680, 90, 1680, 750, {}, kCentred);
    e.lblLogo->setFrameStyle(QFrame::Box | QFrame::Plain);
    e.lblLogo->setWordWrap(false);
    setBackground(e.lblLogo, colours::kLogoBack);
    setForeground(e.lblLogo, colours::kLogoText);
    setElementFont(e.lblLogo, 13.5, true);

    e.lblOdstup =
        addLabel(frame, QStringLiteral("lblOdstup"), 3630, 75, 1380, 1200, {}, kCentredTop);
    setForeground(e.lblOdstup, colours::kBlue);

    e.txtNaziv = new QLineEdit(frame);
    e.txtNaziv->setObjectName(QStringLiteral("txtNaziv"));
    e.txtNaziv->setAlignment(Qt::AlignCenter);
    setElementFont(e.txtNaziv, 8.25, true);
    placeElement(e.txtNaziv, 1490, 870, 2100, 315);
    // The palette is read once, while the frame is built, and the colour is then fixed as a
    // background of the design.
    setBackground(e.txtNaziv, QApplication::palette().color(QPalette::Button));

    e.lblProjekt = addLabel(frame, QStringLiteral("lblProjekt"), 45, 1320, 4980, 270, {}, kCentred);
    setElementFont(e.lblProjekt, 8.25, true);
    e.lblSlijed = addLabel(frame, QStringLiteral("lblSlijed"), 60, 1560, 4950, 360, {}, kCentred);
    setElementFont(e.lblSlijed, 14.25, true);
    setForeground(e.lblSlijed, colours::kBlue);

    buildBudgetBox(frame, e);

    e.lblOkvir = addLabel(frame, QStringLiteral("lblOkvir"), 1830, 2505, 2100, 255, {}, kCentred);
    setElementFont(e.lblOkvir, 6.75, false);
    setForeground(e.lblOkvir, colours::kBlue);

    buildCategories(frame, e);
    buildScales(frame, e);

    // The side notes fit beside fraKat, which spans 1155 to 3900: the left one ends at 120 + 840 =
    // 960 and the right one starts at 3990. The wait note starts at 3615, exactly where fraKat
    // ends (2700 + 915). Widening or lengthening fraKat would run it into them.
    e.lblOdnos = addNote(frame, QStringLiteral("lblOdnos"), 120, 3120, 840, 600, kCentred);
    e.lblMV = addNote(frame, QStringLiteral("lblMV"), 3990, 3120, 990, 600, kCentred);
    e.lblWait = addNote(frame, QStringLiteral("lblWait"), 75, 3615, 4920, 210,
                        Qt::AlignLeft | Qt::AlignVCenter);
    setElementFont(e.lblWait, e.lblWait->font().pointSizeF(), true);
}

} // namespace vesk
