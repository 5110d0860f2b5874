/*
 * Draws the mark and caption of a button by hand. paintScaledIndicator() takes the square from
 * indicatorRect(), sets the pen and brush for the outline and the fill, and leaves the shape to
 * paintRound() or paintSquare(). Those two rely on that pen and brush for the outline and change
 * them only for the inner mark.
 */
#include "ScaledIndicator.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>

namespace vesk {

namespace {

constexpr int kInset = 1;
constexpr int kSmallestSide = 7;
constexpr int kCaptionGap = 4;

struct MarkColours {
    QColor outline;
    QColor fill;
    QColor check;
};

const MarkColours kEnabled{{64, 64, 64}, {255, 255, 255}, {0, 0, 0}};
const MarkColours kDisabled{{176, 176, 176}, {216, 216, 216}, {160, 160, 160}};

void paintRound(QPainter& painter, const QRectF& mark, bool checked, const MarkColours& colours) {
    painter.drawEllipse(mark);
    if (checked) {
        const double dot = mark.width() * 0.45;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.check);
        painter.drawEllipse(QRectF(mark.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)));
    }
}

void paintSquare(QPainter& painter, const QRectF& mark, bool checked, const MarkColours& colours) {
    painter.drawRect(mark);
    if (checked) {
        // The corners of the tick are fractions of the side, so it scales with the square. The
        // stroke does too, down to 1.5: a side of 14 gives 2, a side of 7 would give 1.
        const double side = mark.width();
        QPainterPath tick;
        tick.moveTo(mark.left() + side * 0.22, mark.top() + side * 0.52);
        tick.lineTo(mark.left() + side * 0.42, mark.top() + side * 0.72);
        tick.lineTo(mark.left() + side * 0.78, mark.top() + side * 0.28);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.check, std::max(1.5, side / 7), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(tick);
    }
}

} // namespace

QRect indicatorRect(const QAbstractButton& button) {
    // An element 200 wide and 16 high gives a side of 14 with its top at 1. The smallest side wins
    // over the element's own size: a height of 5 still gives 7, with the top at -1.
    const int side =
        std::max(kSmallestSide, std::min(button.width(), button.height()) - 2 * kInset);
    return {kInset, (button.height() - side) / 2, side, side};
}

void paintScaledIndicator(QAbstractButton& button, MarkShape shape) {
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    const MarkColours& colours = button.isEnabled() ? kEnabled : kDisabled;
    const QRect box = indicatorRect(button);
    // Half a pixel inward, so that the outline, one pixel wide and centred on the edge, fills
    // whole pixels instead of blurring over two.
    const QRectF mark = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colours.outline, 1.0));
    painter.setBrush(button.isDown() ? colours.outline.lighter(250) : colours.fill);
    if (shape == MarkShape::Round) {
        paintRound(painter, mark, button.isChecked(), colours);
    } else {
        paintSquare(painter, mark, button.isChecked(), colours);
    }
    if (button.text().isEmpty()) {
        return;
    }
    // QRect::right() is the last column inside the box: for a box from 1 to 14 the caption starts
    // at 18 and runs to the element's right edge.
    const QRect caption(box.right() + kCaptionGap, 0, button.width() - box.right() - kCaptionGap,
                        button.height());
    button.style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter,
                                 button.palette(), button.isEnabled(), button.text(),
                                 QPalette::ButtonText);
}

} // namespace vesk
