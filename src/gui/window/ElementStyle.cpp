#include "ElementStyle.h"

#include "Twips.h"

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
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setElementFont(QWidget* widget, double points, bool bold) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    widget->setFont(font);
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
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    placeElement(label, left, top, width, height);
    return label;
}

} // namespace vesk
