#pragma once

#include "BoxPosition.h"
#include "Boxes.h"
#include "ToolbarButton.h"
#include "WindowGeometry.h"
#include "engine/CalcState.h"
#include "engine/Message.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The one place every box of the program goes through. The caller states the position
// (`boxX`, `boxY`, twips) and the captions before a box; both persist until the next caller
// sets them. Arming applies them to exactly the next box; a box shown unarmed keeps the
// platform's captions and place, except that an input box always goes to (boxX, boxY).
namespace vesk {

inline constexpr int kCaptionSlots = 4;

class PositionedBoxes {
public:
    // `state` receives the focus requests of boxes that hand the focus back to the input box.
    PositionedBoxes(Boxes& boxes, const WindowGeometry& geometry, CalcState* state = nullptr);

    const WindowGeometry& geometry() const { return m_geometry; }

    int boxX() const { return m_boxX; }
    int boxY() const { return m_boxY; }
    void setPosition(BoxPoint point);
    void placeBelowButton(int index) { setPosition(belowButton(m_geometry, index)); }
    void placeBelowButton(ToolbarButton button) { placeBelowButton(buttonIndex(button)); }
    void placeFormMiddle() { setPosition(formMiddle(m_geometry)); }
    void placeThirdAcross() { setPosition(thirdAcross(m_geometry)); }
    // An engine message's anchor; Unplaced keeps the position.
    void placeAt(BoxAnchor anchor);

    // The captions of an input box's two buttons.
    inline static const QStringList kPromptCaptions{QStringLiteral("U redu"),
                                                    QStringLiteral("Odustajem")};

    const std::array<QString, kCaptionSlots>& buttonCaptions() const { return m_captions; }
    // Sets captions from index 0 on; the later slots keep theirs.
    void setCaptions(const QStringList& captions);

    // The next box (and only that one) takes the captions and the position.
    void armBoxHook() { m_armed = true; }

    int showMessage(const QString& text, const QString& title, MessageIcon icon,
                    BoxButtons buttons = BoxButtons::Ok, MessageKind kind = MessageKind::Other);
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& proposed);
    // The next input box is not shown: it is answered with `answer`, as if the user had
    // typed it there (a command run with an entry made in another window).
    void answerNextAsk(const QString& answer) { m_presetAnswer = answer; }

    // A status line note, no box: see Boxes::showNote.
    void showNote(const QString& text) { m_boxes.showNote(text); }

    // A message with its own place and buttons: placed at its anchor, its buttons as the
    // captions, armed and shown; the focus goes to the input box when the message says so.
    // Returns the button pressed.
    int show(const Message& message);

    // The standard messages; the caller has placed the box.
    void showOutOfRange(bool unitBased);
    void showAboveCategory();
    void showFileMissing();
    void showNoServiceChosen();
    void showNoNormHours();
    void showNoInput(bool unitBased);
    void showNothingToConvert();
    void showGetRegulation();
    void showBadEntry();

    // The toolbar button whose command runs, while it runs (showFileMissing reads it).
    void setPressedButton(std::optional<int> index) { m_pressedButton = index; }
    void setPressedButton(ToolbarButton button) { m_pressedButton = buttonIndex(button); }
    std::optional<int> pressedButton() const { return m_pressedButton; }

private:
    void showStandard(const Message& message);
    QStringList armedCaptions(int count);

    Boxes& m_boxes;
    const WindowGeometry& m_geometry;
    CalcState* m_state;
    int m_boxX = 0;
    int m_boxY = 0;
    std::array<QString, kCaptionSlots> m_captions;
    bool m_armed = false;
    std::optional<int> m_pressedButton;
    std::optional<QString> m_presetAnswer;
};

} // namespace vesk
