#pragma once

#include <QLabel>

// A label whose text always fits its rectangle: when the text at the wanted point size (the
// designed size, or the size the rescale gives it) would run past the label's contents
// rectangle, across or down, the font shrinks until it fits; a shorter text grows it back.
namespace vesk {

class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);
    FitLabel(const QString& text, QWidget* parent);

    // The size asked for; font().pointSizeF() is at most this.
    double wantedPointSize() const { return m_wanted; }
    // Sets the font's size for the current text and rectangle; after every setText.
    void refit();
    // The same, now if the label shows, else when it next shows.
    void refitWhenShown();

    // True when the text drawn in `font` stays inside the label's contents rectangle.
    bool textFits(const QFont& font) const;

protected:
    bool event(QEvent* event) override;

private:
    double m_wanted = -1.0;
    bool m_fitting = false;
    bool m_refitWhenShown = false;
};

} // namespace vesk
