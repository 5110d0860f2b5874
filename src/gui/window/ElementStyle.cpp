/*
 * Creates, places and styles the window's elements for the code that builds it. Twips become
 * pixels in placeElement, which addFrame and addLabel use too. The colour and font helpers copy
 * the widget's present palette or font, change some entries and set it again, so background and
 * text colour can be given in either order. New widgets belong to their Qt parent.
 */
#include "ElementStyle.h"

#include "FitLabel.h"
#include "Twips.h"
#include "WindowColours.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace vesk {

QString arrayElementName(const QString& array, int index) {
    return array + u'_' + QString::number(index);
}

void placeElement(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Widgets fill themselves from different roles: line edits use Base, buttons Button, and
    // labels and frames Window.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without this a child label would stay transparent and the colour would not show.
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Set group by group, because setColor without a group would overwrite the disabled grey as
    // well.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        palette.setColor(QPalette::Disabled, role, colours::kDisabledText);
    }
    widget->setPalette(palette);
}

void setElementFont(QWidget* widget, double points, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
}

void keepOnOneLine(QLabel* label) {
    constexpr int kEdgeGap = 2; // pixels between the text and the label's left and right edges
    // addLabel turns wrapping on, so this has to come after it. The margins narrow the rectangle
    // FitLabel measures: 60 pixels leave 56 for the text.
    label->setWordWrap(false);
    label->setContentsMargins(kEdgeGap, 0, kEdgeGap, 0);
}

QFrame* addFrame(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 bool border) {
    auto* frame = new QFrame(parent);
    // ControlResizer skips unnamed widgets, so a frame without a name would not scale.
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
    // Wrapping lets a long text use the label's height before its font has to shrink.
    label->setWordWrap(true);
    placeElement(label, left, top, width, height);
    return label;
}

} // namespace vesk
