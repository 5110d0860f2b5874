#pragma once

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

// Rescales the elements of a main window with the window. The first FormResized captures
// the layout: the size of the window's inner area (its central widget) and, for every
// named element inside it, its geometry and font size. Every later call scales each element
// from what was captured by inner width / captured inner width across and the same ratio of
// heights down; with FontResize the fonts follow the smaller of the two. With KeepRatio the
// window's height is first set so that the inner area has the height/width ratio remembered
// by InitializeResizer below the menu bar and above the status line at their own heights
// (not while the window is maximised). Sizes are pixels of the window's client area (the
// window manager's frame is not known before the window shows).
namespace vesk {

class ControlResizer {
public:
    void setKeepRatio(bool on) { m_keepRatio = on; }
    bool keepRatio() const { return m_keepRatio; }
    void setFontResize(bool on) { m_fontResize = on; }
    bool fontResize() const { return m_fontResize; }

    // Remembers the inner area's height / width ratio as the window stands now: its height
    // less the menu bar's and the status line's.
    void InitializeResizer(QMainWindow& window);
    void FormResized(QMainWindow& window);

    bool hasCaptured() const { return m_captured; }
    double ratio() const { return m_ratio; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    QSize capturedInnerSize() const { return m_innerSize; }

    // For an element the program places itself: its design geometry (the geometry at scale 1)
    // from now on, applied at the current scales.
    void placeElement(QWidget* element, const QRect& designGeometry);
    // The geometry an element has at scale 1: as captured or as last placed.
    QRect designGeometry(const QWidget* element) const;

private:
    struct Captured {
        QPointer<QWidget> element;
        QRect geometry;
        double pointSize = -1.0;
    };

    void capture(QMainWindow& window);
    bool keepsRatioNow(const QMainWindow& window) const;
    void apply(const Captured& captured) const;
    QRect scaled(const QRect& geometry) const;

    bool m_keepRatio = false;
    bool m_fontResize = false;
    bool m_captured = false;
    bool m_busy = false;
    double m_ratio = 0.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    QSize m_innerSize;
    QHash<const QWidget*, Captured> m_elements;
};

} // namespace vesk
