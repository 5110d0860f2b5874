#pragma once

#include <QPointer>
#include <QWidget>

// A ring around the element of the window that has the keyboard focus, drawn over everything
// in the palette's highlight colour: many of the window's elements draw no focus of their own
// (the toolbar's flat buttons, the option buttons' own marks, labels on coloured panels).
namespace vesk {

class FocusMarker : public QWidget {
public:
    explicit FocusMarker(QWidget& window);

    // The element ringed now; null while the focus is elsewhere.
    QWidget* marked() const { return m_target; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QWidget& m_window;
    QPointer<QWidget> m_target;
};

} // namespace vesk
