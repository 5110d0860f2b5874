#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// Helpers that give an element of the main window its designed place and look. Places
// are twips relative to the containing element.
namespace vesk {

// "cmd_3": the name of element `index` of a control array.
QString arrayElementName(const QString& array, int index);

void placeElement(QWidget* widget, int left, int top, int width, int height);

void setBackground(QWidget* widget, const QColor& colour);
// The text colour while the element can be used; a disabled element's text is grey.
void setForeground(QWidget* widget, const QColor& colour);

// Point size and weight on top of the inherited family.
void setElementFont(QWidget* widget, double points, bool bold);

// An amount: never wrapped, and kept off the label's edges.
void keepOnOneLine(QLabel* label);

// A captionless frame with an etched border, or a borderless panel when `border` is false.
QFrame* addFrame(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 bool border);

// A label at its place, with its text and alignment; transparent unless given a background.
// Its text shrinks to fit it (FitLabel).
QLabel* addLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

} // namespace vesk
