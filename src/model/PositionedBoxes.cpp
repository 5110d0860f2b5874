/*
 * Adds a position and button captions to box requests before passing them to Boxes. Both are kept
 * between calls, while a one-shot armed flag decides whether the next box takes them; that box
 * clears the flag, whether it is a message or an input box. show runs the whole sequence of
 * placing, captioning, arming and displaying, and the standard messages go through it without an
 * anchor, so the caller's position holds.
 */
#include "PositionedBoxes.h"

#include "StandardMessages.h"

#include <utility>

namespace vesk {

PositionedBoxes::PositionedBoxes(Boxes& boxes, const WindowGeometry& geometry, CalcState* state)
    : m_boxes(boxes)
    , m_geometry(geometry)
    , m_state(state) {}

void PositionedBoxes::setPosition(BoxPoint point) {
    m_boxX = point.x;
    m_boxY = point.y;
}

void PositionedBoxes::placeAt(BoxAnchor anchor) {
    if (const auto point = anchorPoint(m_geometry, anchor)) {
        setPosition(*point);
    }
}

void PositionedBoxes::setCaptions(const QStringList& captions) {
    for (int i = 0; i < kCaptionSlots && i < captions.size(); ++i) {
        m_captions[static_cast<size_t>(i)] = captions[i];
    }
}

// Consumes the hook: the captions of the first `count` slots if armed, else none.
QStringList PositionedBoxes::armedCaptions(int count) {
    QStringList captions;
    if (m_armed) {
        for (int i = 0; i < count && i < kCaptionSlots; ++i) {
            captions.append(m_captions[static_cast<size_t>(i)]);
        }
    }
    m_armed = false;
    return captions;
}

int PositionedBoxes::showMessage(const QString& text, const QString& title, MessageIcon icon,
                                 BoxButtons buttons, MessageKind kind) {
    // Read before the request is built, because armedCaptions clears the flag.
    const bool moved = m_armed;
    BoxRequest request{title, text, icon, buttons, armedCaptions(buttonCount(buttons)), 0, 0, kind};
    if (moved) {
        request.x = m_boxX;
        request.y = m_boxY;
    }
    return m_boxes.showMessage(request);
}

std::optional<QString> PositionedBoxes::askText(const QString& prompt, const QString& title,
                                                const QString& proposed) {
    if (m_presetAnswer) {
        armedCaptions(2); // the captions and place were for this box
        // The exchange empties the preset, so it answers one input box and the next is shown
        // again.
        return std::exchange(m_presetAnswer, std::nullopt);
    }
    return m_boxes.askText(TextRequest{prompt, title, proposed, armedCaptions(2), m_boxX, m_boxY});
}

int PositionedBoxes::show(const Message& message) {
    placeAt(message.anchor);
    // A message without buttons of its own leaves the slots alone, so its single button shows what
    // slot 0 last held.
    setCaptions(message.buttons);
    armBoxHook();
    // Two or more captions give a two-button box; a third is stored but not shown.
    const BoxButtons buttons = message.buttons.size() >= 2 ? BoxButtons::YesNo : BoxButtons::Ok;
    const int pressed =
        showMessage(message.text, message.title, message.icon, buttons, message.kind);
    // Requested only after the box has been answered, and dropped when no state was supplied.
    if (message.focusInput && m_state != nullptr) {
        m_state->requestFocus(FocusTarget::InputBox);
    }
    return pressed;
}

void PositionedBoxes::showStandard(const Message& message) {
    // A copy, so the anchor can be cleared without touching the caller's message; Unplaced makes
    // placeAt do nothing.
    Message unplaced = message;
    unplaced.anchor = BoxAnchor::Unplaced;
    show(unplaced);
}

void PositionedBoxes::showOutOfRange(bool unitBased) {
    showStandard(outOfRangeMessage(unitBased));
}
void PositionedBoxes::showAboveCategory() {
    showStandard(aboveCategoryMessage());
}
void PositionedBoxes::showNoServiceChosen() {
    showStandard(noServiceChosenMessage());
}
void PositionedBoxes::showNoNormHours() {
    showStandard(noNormHoursMessage());
}
void PositionedBoxes::showNoInput(bool unitBased) {
    showStandard(noInputMessage(unitBased));
}
void PositionedBoxes::showNothingToConvert() {
    showStandard(nothingToConvertMessage());
}
void PositionedBoxes::showGetRegulation() {
    showStandard(getRegulationMessage());
}
void PositionedBoxes::showBadEntry() {
    showStandard(badEntryMessage());
}

void PositionedBoxes::showFileMissing() {
    // With no button pressed the optional is empty and equals neither number, so `viewing` is
    // false.
    const bool viewing = m_pressedButton == 14 || m_pressedButton == 16;
    showStandard(fileMissingMessage(viewing));
}

} // namespace vesk
