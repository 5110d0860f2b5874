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

// A background the design fixes, whatever the palette; the element's text, unless the design
// gives it a colour too, is the design's black (or white where the colour is dark).
void setBackground(QWidget* widget, const QColor& colour);
// The text colour while the element can be used; a disabled element's text is grey. On a
// background the design fixes (its own or an ancestor's) the colour is drawn as designed; on
// the palette's background it is lightened or darkened until it reads (dark blue on a dark
// theme's grey becomes a light blue).
void setForeground(QWidget* widget, const QColor& colour);
// The colour setForeground draws for `designed`.
QColor shownForeground(const QWidget* widget, const QColor& designed);
// The text colour of an element whose colour the design leaves to the system.
QColor defaultForeground(const QWidget* widget);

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
