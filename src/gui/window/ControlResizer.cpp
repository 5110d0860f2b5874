#include "ControlResizer.h"

#include "FitLabel.h"
#include "engine/Rounding.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>

namespace vesk {

namespace {

int scaledLength(int length, double scale) {
    return static_cast<int>(roundHalfEven(length * scale));
}

// A label that has shrunk its font to fit a long text keeps the size it was given.
double designPoints(const QWidget* element) {
    if (const auto* label = qobject_cast<const FitLabel*>(element)) {
        return label->wantedPointSize();
    }
    // A font sized in pixels gives -1 here, and apply then leaves it alone.
    return element->font().pointSizeF();
}

// The menu bar's and the status line's heights: they keep their own whatever the scale.
int barsHeight(QMainWindow& window, int menuHeight) {
    return menuHeight + window.statusBar()->sizeHint().height();
}

} // namespace

void ControlResizer::InitializeResizer(QMainWindow& window) {
    const QWidget* menu = window.menuWidget();
    const int menuHeight = menu == nullptr ? 0 : std::max(menu->heightForWidth(window.width()), 0);
    if (window.width() > 0) {
        m_ratio =
            static_cast<double>(window.height() - barsHeight(window, menuHeight)) / window.width();
    }
}

bool ControlResizer::keepsRatioNow(const QMainWindow& window) const {
    // A maximised window fills the screen it is given.
    return m_keepRatio && m_ratio > 0.0 &&
           !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void ControlResizer::FormResized(QMainWindow& window) {
    QWidget* inner = window.centralWidget();
    if (m_busy || inner == nullptr) {
        return;
    }
    if (!m_captured) {
        capture(window);
        if (!m_captured) {
            return;
        }
    }
    m_busy = true;
    int innerHeight = inner->height();
    if (keepsRatioNow(window)) {
        // The inner area keeps the design's ratio between the menu bar and the status line,
        // which keep their own heights, whatever the platform makes of them; the platform
        // may apply the new size only later.
        innerHeight = scaledLength(inner->width(), m_ratio);
        const QWidget* menu = window.menuWidget();
        const int wanted = innerHeight + barsHeight(window, menu == nullptr ? 0 : menu->height());
        if (wanted != window.height()) {
            window.resize(window.width(), wanted);
        }
    }
    m_scaleX = static_cast<double>(inner->width()) / m_innerSize.width();
    m_scaleY = static_cast<double>(innerHeight) / m_innerSize.height();
    for (const Captured& captured : std::as_const(m_elements)) {
        apply(captured);
    }
    m_busy = false;
}

void ControlResizer::capture(QMainWindow& window) {
    QWidget* inner = window.centralWidget();
    m_innerSize = inner->size();
    if (keepsRatioNow(window)) { // the design's inner area, however tall the bars came out
        m_innerSize.setHeight(scaledLength(m_innerSize.width(), m_ratio));
    }
    if (m_innerSize.isEmpty()) {
        return;
    }
    const QList<QWidget*> elements = inner->findChildren<QWidget*>();
    for (QWidget* element : elements) {
        if (element->objectName().isEmpty()) {
            continue; // parts of a composite widget, laid out by their owner
        }
        if (!m_elements.contains(element)) {
            m_elements.insert(element,
                              Captured{element, element->geometry(), designPoints(element)});
        }
    }
    m_captured = true;
    m_scaleX = 1.0;
    m_scaleY = 1.0;
}

void ControlResizer::placeElement(QWidget* element, const QRect& designGeometry) {
    auto found = m_elements.find(element);
    if (found == m_elements.end()) {
        if (!m_captured) {
            // Not recorded yet: the later capture reads this geometry back from the widget.
            element->setGeometry(designGeometry);
            return;
        }
        found =
            m_elements.insert(element, Captured{element, designGeometry, designPoints(element)});
    }
    found->geometry = designGeometry;
    element->setGeometry(scaled(designGeometry));
}

QRect ControlResizer::designGeometry(const QWidget* element) const {
    const auto found = m_elements.constFind(element);
    if (found != m_elements.constEnd()) {
        return found->geometry;
    }
    return element->geometry();
}

QRect ControlResizer::scaled(const QRect& geometry) const {
    // Position and size round separately, so edges can shift by a pixel: left 4 and width 4 at 1.1
    // end at 8, while 8 scaled gives 9.
    return {scaledLength(geometry.left(), m_scaleX), scaledLength(geometry.top(), m_scaleY),
            scaledLength(geometry.width(), m_scaleX), scaledLength(geometry.height(), m_scaleY)};
}

void ControlResizer::apply(const Captured& captured) const {
    QWidget* element = captured.element;
    // The pointer clears itself when the widget is destroyed, though its record stays.
    if (element == nullptr) {
        return;
    }
    element->setGeometry(scaled(captured.geometry));
    if (m_fontResize && captured.pointSize > 0.0) {
        QFont font = element->font();
        // A 10 point font at scales 1.5 and 1.2 becomes 12 points, so it does not outgrow the
        // tighter direction.
        font.setPointSizeF(captured.pointSize * std::min(m_scaleX, m_scaleY));
        element->setFont(font);
    }
}

} // namespace vesk
