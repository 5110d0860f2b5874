/*
 * Places, colours and creates the window's elements from design values. Positions are given in
 * twips and converted on placing. Colours depend on what lies behind a widget: setBackground
 * records a fixed background as a property, and the foreground functions look for it on the widget
 * and its ancestors. Where none is found the text follows the palette, and a designed colour is
 * shifted if it would be hard to read there.
 */
#include "ElementStyle.h"

#include "FitLabel.h"
#include "Twips.h"
#include "WindowColours.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vesk {

// Names one element of an array: "lbl" with index 2 gives "lbl_2".
QString arrayElementName(const QString& array, int index) {
    return array + u'_' + QString::number(index);
}

void placeElement(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

namespace {

const char* const kFixedBackground = "veskFixedBackground";
const QColor kDesignText{0, 0, 0};
// WCAG's contrast for normal text.
constexpr double kReadableContrast = 4.5;

// Relative luminance from 0 for black to 1 for white. Each channel is made linear before
// weighting, as the eye's response to the three colours differs.
double luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour is always the numerator, so the order of the arguments does not matter. The
// result runs from 1 for equal colours to 21 for black on white.
double contrast(const QColor& one, const QColor& other) {
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `text` moved towards black or white, whichever the background sets off, until it reads.
QColor readableOn(const QColor& text, const QColor& background) {
    if (contrast(text, background) >= kReadableContrast) {
        return text;
    }
    const QColor far = contrast(Qt::black, background) > contrast(Qt::white, background)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    constexpr int kSteps = 10;
    // Moves in tenths and stops at the first shade that reads, to stay close to the design's
    // colour. Grey at 0.6 on white has a contrast of about 2.9; steps one and two give 3.5 and
    // 4.3, and step three, grey at 0.42, gives 5.3 and is returned.
    for (int step = 1; step < kSteps; ++step) {
        const double t = static_cast<double>(step) / kSteps;
        const QColor mixed =
            QColor::fromRgbF(static_cast<float>(text.redF() + (far.redF() - text.redF()) * t),
                             static_cast<float>(text.greenF() + (far.greenF() - text.greenF()) * t),
                             static_cast<float>(text.blueF() + (far.blueF() - text.blueF()) * t));
        if (contrast(mixed, background) >= kReadableContrast) {
            return mixed;
        }
    }
    // The end colour always reads: the contrasts of black and of white with one background
    // multiply to 21, so the larger is at least about 4.58.
    return far;
}

// The background the design fixes behind the widget: its own or that of the nearest ancestor
// that paints one; none where the palette's shows.
std::optional<QColor> fixedBackground(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        // The property is checked before the fill flag because setBackground sets both on the same
        // widget; the other way round its colour would never be found.
        const QVariant fixed = w->property(kFixedBackground);
        if (fixed.isValid()) {
            return fixed.value<QColor>();
        }
        // A widget that fills itself without the property, such as a new frame from addFrame,
        // hides any fixed colour further up, so the search ends there.
        if (w->autoFillBackground() || w->isWindow()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Sets the three text roles together, so that labels, fields and buttons all take the colour.
// Disabled text keeps its own colour whatever is passed.
void setTextRoles(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        palette.setColor(QPalette::Disabled, role, colours::kDisabledText);
    }
    widget->setPalette(palette);
}

} // namespace

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    // The property must be set before the text colour is chosen, as defaultForeground finds the
    // new background through it.
    widget->setProperty(kFixedBackground, colour);
    // A colour of the design's own comes after, with setForeground.
    setTextRoles(widget, defaultForeground(widget));
}

// A colour designed for a fixed background is kept as it is. Over the palette's background it is
// adjusted to the palette of this moment, so a later palette change needs a new call.
QColor shownForeground(const QWidget* widget, const QColor& designed) {
    if (fixedBackground(widget)) {
        return designed;
    }
    return readableOn(designed, widget->palette().color(QPalette::Window));
}

// Black is the starting point on a fixed background and is lightened if that background is dark;
// elsewhere the application's own text colour is used.
QColor defaultForeground(const QWidget* widget) {
    if (const std::optional<QColor> background = fixedBackground(widget)) {
        return readableOn(kDesignText, *background);
    }
    return QApplication::palette().color(QPalette::WindowText);
}

void setForeground(QWidget* widget, const QColor& colour) {
    setTextRoles(widget, shownForeground(widget, colour));
}

void setElementFont(QWidget* widget, double points, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
}

// For a label from addLabel this must come after its creation, which turns word wrap on.
void keepOnOneLine(QLabel* label) {
    constexpr int kEdgeGap = 2; // pixels between the text and the label's left and right edges
    label->setWordWrap(false);
    label->setContentsMargins(kEdgeGap, 0, kEdgeGap, 0);
}

QFrame* addFrame(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 bool border) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(border ? (QFrame::Box | QFrame::Sunken) : QFrame::NoFrame);
    frame->setAutoFillBackground(true); // frames hide what lies beneath them
    placeElement(frame, left, top, width, height);
    return frame;
}

QLabel* addLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& text, Qt::Alignment alignment) {
    auto* label = new FitLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    placeElement(label, left, top, width, height);
    return label;
}

} // namespace vesk
