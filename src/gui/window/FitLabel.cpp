/*
 * Measures the text against the contents rectangle and lowers the font in small steps from the
 * wanted size. event watches for font changes, resizes and showing; a font set from outside
 * becomes the new wanted size. m_fitting marks the label's own font changes, and m_refitWhenShown
 * carries a postponed fit to the next show.
 */
#include "FitLabel.h"

#include <QEvent>
#include <QFontMetricsF>

namespace vesk {

namespace {

constexpr double kSmallestPoints = 3.0;
constexpr double kStepPoints = 0.25;
constexpr int kUnbounded = 1 << 20;

} // namespace

FitLabel::FitLabel(QWidget* parent)
    : QLabel(parent)
    , m_wanted(font().pointSizeF()) {}

FitLabel::FitLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , m_wanted(font().pointSizeF()) {}

bool FitLabel::textFits(const QFont& font) const {
    const QRect area = contentsRect();
    // With no text or no room there is nothing to measure, and the font is not driven down to its
    // minimum.
    if (text().isEmpty() || area.isEmpty()) {
        return true;
    }
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics metrics(font);
    // The width is the label's and the height practically open, so wrapped text reports the height
    // it needs.
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), kUnbounded), flags, text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

void FitLabel::refit() {
    // A font sized in pixels has a point size of -1 and is left as it is.
    if (m_wanted <= 0.0 || m_fitting) {
        return;
    }
    m_refitWhenShown = false;
    m_fitting = true;
    QFont fitted = font();
    fitted.setPointSizeF(m_wanted);
    // Starting from the wanted size each time lets the font grow back. From 3.5 it tries 3.25 and
    // 3.0, then stops even if the text is still too large.
    while (!textFits(fitted) && fitted.pointSizeF() - kStepPoints >= kSmallestPoints) {
        fitted.setPointSizeF(fitted.pointSizeF() - kStepPoints);
    }
    if (fitted.pointSizeF() != font().pointSizeF()) {
        // setFont sends FontChange at once; without m_fitting the shrunk size would be taken as
        // the wanted one.
        setFont(fitted);
    }
    m_fitting = false;
}

// A hidden label fits its text when it shows: the window's making resizes and sets the fonts
// of its 150 elements, most of them several times, before any of them is drawn.
void FitLabel::refitWhenShown() {
    if (isVisible()) {
        refit();
    } else {
        m_refitWhenShown = true;
    }
}

bool FitLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_wanted = font().pointSizeF();
        refitWhenShown();
    } else if (event->type() == QEvent::Resize ||
               (event->type() == QEvent::Show && m_refitWhenShown)) {
        refitWhenShown();
    }
    return handled;
}

} // namespace vesk
