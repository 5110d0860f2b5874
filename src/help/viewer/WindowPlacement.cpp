/*
 * Sizes a window from the stored size and the free area of a screen, then centres it there.
 * Placing reads the same settings key that remembering writes.
 */
#include "WindowPlacement.h"

#include "platform/ViewerSettings.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace vesk {
namespace {

const QString kSizeKey = QStringLiteral("Prozor/Velicina");

} // namespace

QSize fittedWindowSize(QSize wanted, const QRect& available) {
    // A setting never stored reads as an invalid size, which leads to the default here.
    if (!wanted.isValid() || wanted.isEmpty())
        wanted = kDefaultHelpWindowSize;
    // An area of 800 by 600 leaves 784 by 552. The lower limit of 320 by 240 holds even on a
    // smaller area.
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(320, 240));
    return wanted.boundedTo(room).expandedTo(QSize(320, 240));
}

std::optional<QPoint> screenPointOf(const QString& text) {
    // Six digits at most keep toInt within range.
    static const QRegularExpression kPoint(QStringLiteral("^(-?\\d{1,6}),(-?\\d{1,6})$"));
    const QRegularExpressionMatch match = kPoint.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

void placeHelpWindow(QWidget& window, std::optional<QPoint> near) {
    const QScreen* screen = near ? QGuiApplication::screenAt(*near) : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = fittedWindowSize(viewerSettings()->value(kSizeKey).toSize(), available);
    window.resize(size);
    const QPoint centre = available.center();
    // On 1024 by 768 the default size gives x = 511 - 508 = 3 and y = 383 - 384 = -1, which qMax
    // raises to 0 so that the title bar stays in the area.
    window.move(qMax(available.left(), centre.x() - (size.width() + kFrameAllowance.width()) / 2),
                qMax(available.top(), centre.y() - (size.height() + kFrameAllowance.height()) / 2));
}

void rememberHelpWindowSize(QSize size) {
    viewerSettings()->setValue(kSizeKey, size);
}

} // namespace vesk
