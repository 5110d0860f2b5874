/*
 * Builds the toolbar strip and its row of picture buttons, then passes on what happens to them.
 * The constructor creates each button as a child of the strip, which owns it, and keeps a plain
 * pointer in m_buttons under the same index that buttonClicked later reports. setFlat and
 * highlightAt walk that array and leave the drawing to the buttons.
 */
#include "Toolbar.h"

#include "ElementStyle.h"
#include "ToolbarButtonWidget.h"
#include "WindowColours.h"
#include "model/DesignGeometry.h"

#include <QPoint>
#include <QRect>

namespace vesk {

namespace {

constexpr int kStripWidth = 11130;
constexpr int kStripHeight = 360;
constexpr int kButtonSide = 360;
constexpr int kRaisedButton = 24; // cmd(24) stands 15 twips higher than the others

// clang-format off
constexpr std::array<const char16_t*, kToolbarButtons> kToolTips{
    u"Cijena bez uvjeta",    u"€ u kn",                 u"kn u €",             u"Valuta",
    u"Najniži računski Ns",  u"Srednji, zaokruženi Ns", u"Najviši računski Ns", u"Odstupanja",
    u"Opće umanjenje Ns",    u"Opće uvećanje Ns",       u"Zaokruživanje Ns",   u"Čišćenje računa",
    u"Odabir Ns",            u"Pohrana izračuna",       u"Uvid",               u"Ponuda, stvaranje",
    u"Uvid",                 u"Ponuda, zatvaranje",     u"Ispis izračuna, direktni",
    u"Slika okna",           u"Proračunska vrijednost", u"Cijena norma sata",  u"Povećanje",
    u"Pravilnik",            u"Upute za rad",           nullptr,
};
// clang-format on

bool holds(const QRect& rect, const QPoint& point) {
    // QRect::right() is left + width - 1, so adding the full width takes in one more pixel: left
    // 10 and width 24 hold x from 10 to 34. Where two buttons touch, both hold the shared edge.
    return point.x() >= rect.left() && point.x() <= rect.left() + rect.width() &&
           point.y() >= rect.top() && point.y() <= rect.top() + rect.height();
}

} // namespace

Toolbar::Toolbar(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("picTool"));
    setFrameStyle(QFrame::NoFrame);
    setToolTip(QStringLiteral("Izlaz"));
    setBackground(this, colours::kToolbar);
    placeElement(this, 0, 0, kStripWidth, kStripHeight);
    for (int i = 0; i < kToolbarButtons; ++i) {
        auto* button = new ToolbarButtonWidget(i, this);
        // -15 twips is one pixel above the strip's top edge.
        const int top = i == kRaisedButton ? -15 : 0;
        placeElement(button, DesignGeometry::designButtonLeft(i), top, kButtonSide, kButtonSide);
        // A button without a tip of its own lets the tooltip event pass to its parent, so the
        // strip's tip appears there.
        if (const char16_t* tip = kToolTips[static_cast<size_t>(i)]) {
            button->setToolTip(QString::fromUtf16(tip));
        }
        connect(button, &QPushButton::clicked, this, [this, i] { emit buttonClicked(i); });
        m_buttons[static_cast<size_t>(i)] = button;
    }
}

ToolbarButtonWidget* Toolbar::button(int index) const {
    if (index < 0 || index >= kToolbarButtons) {
        return nullptr;
    }
    return m_buttons[static_cast<size_t>(index)];
}

void Toolbar::setFlat(bool on) {
    m_flat = on;
    for (ToolbarButtonWidget* button : m_buttons) {
        button->setClipped(on);
    }
}

// Takes screen coordinates, so each button's corner is mapped to the screen first. A hidden button
// loses its highlight wherever the pointer is.
void Toolbar::highlightAt(const QPoint& globalPointer) {
    for (ToolbarButtonWidget* button : m_buttons) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        button->setHighlighted(button->isVisible() && holds(onScreen, globalPointer));
    }
}

} // namespace vesk
