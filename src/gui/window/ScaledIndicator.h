#pragma once

#include <QColor>
#include <QRect>

class QAbstractButton;

// The round mark of an option button or the square mark of a check box, drawn at the size
// of its element so that it grows and shrinks with the window. An enabled mark is white
// with a dark outline; a disabled one grey with a light outline, so that an option that
// cannot be chosen stands apart from one that can.
namespace vesk {

enum class MarkShape { Round, Square };

// The mark's square: at the left edge, centred down, one pixel inside the element.
QRect indicatorRect(const QAbstractButton& button);

// Paints the mark and, beside it, the caption.
void paintScaledIndicator(QAbstractButton& button, MarkShape shape);

} // namespace vesk
