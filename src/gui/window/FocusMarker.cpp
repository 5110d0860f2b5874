/*
 * Keeps one transparent child widget of the window laid around whichever of its elements has the
 * keyboard focus. Focus changes in the application reach follow(), which moves the event filter to
 * the new element. From then on that element's own move, resize, show and hide events make place()
 * lay the ring again. Without a target in this window the ring stays hidden.
 */
#include "FocusMarker.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace vesk {

namespace {
constexpr int kRing = 2; // pixels, outside the element
} // namespace

FocusMarker::FocusMarker(QWidget& window)
    : QWidget(&window)
    , m_window(window) {
    setObjectName(QStringLiteral("focusMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMarker::follow(QWidget* focused) {
    if (m_target != nullptr) {
        m_target->removeEventFilter(this);
    }
    // The window itself and widgets of other windows, dialogs included, get no ring.
    const bool inWindow = focused != nullptr && focused != &m_window &&
                          focused->window() == &m_window && m_window.isAncestorOf(focused);
    m_target = inWindow ? focused : nullptr;
    if (m_target == nullptr) {
        hide();
        return;
    }
    m_target->installEventFilter(this);
    place();
}

void FocusMarker::place() {
    if (m_target == nullptr || !m_target->isVisible()) {
        hide();
        return;
    }
    const QRect element(m_target->mapTo(&m_window, QPoint(0, 0)), m_target->size());
    setGeometry(element.adjusted(-kRing, -kRing, kRing, kRing));
    raise();
    show();
    update();
}

bool FocusMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kRing);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is drawn centred on its path, so the path is inset by half the pen's width: around a
    // 100 x 20 element the widget is 104 x 24 and the stroke fills its outer 2 pixels, leaving the
    // element uncovered.
    painter.drawRect(QRectF(rect()).adjusted(kRing / 2.0, kRing / 2.0, -kRing / 2.0, -kRing / 2.0));
}

} // namespace vesk
