#pragma once

#include "engine/Message.h"

#include <QString>
#include <QStringList>
#include <optional>

// The modal boxes of the platform, placed and labelled by the caller. Positions are twips
// from the screen's top left corner; the box's top left corner goes to (x / 15, y / 15)
// pixels, and a box with x and y both 0 stays where the platform puts it. Captions go to
// the box's buttons in order; buttons without a caption keep the platform's own.
namespace vesk {

enum class BoxButtons {
    Ok,           // one button
    YesNo,        // two buttons: index 0 yes, index 1 no
    YesNoOrClose, // as YesNo, but closing the box answers kBoxClosed: neither was chosen
    YesNoOther,   // as YesNo, with a third choice at index 2; closing the box answers no
};

inline constexpr int kBoxClosed = -1;

struct BoxRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
    QStringList captions;
    int x = 0;
    int y = 0;
    MessageKind kind = MessageKind::Other;

    bool operator==(const BoxRequest&) const = default;
};

// An input box with an OK and a Cancel button (captions index 0 and 1).
struct TextRequest {
    QString prompt;
    QString title;
    QString proposed;
    QStringList captions;
    int x = 0;
    int y = 0;

    bool operator==(const TextRequest&) const = default;
};

class Boxes {
public:
    virtual ~Boxes() = default;

    // Shows the message and returns the index of the button pressed; closing the box
    // counts as the last button, or as kBoxClosed for YesNoOrClose.
    virtual int showMessage(const BoxRequest& request) = 0;

    // The typed text, or nothing when the box was cancelled.
    virtual std::optional<QString> askText(const TextRequest& request) = 0;

    // A line for the window's status line, shown without waiting for the user (where a
    // stored document went, that there was nothing to close). A front end without one drops it.
    virtual void showNote(const QString& /*text*/) {}
};

inline int buttonCount(BoxButtons buttons) {
    if (buttons == BoxButtons::YesNoOther) {
        return 3;
    }
    return buttons == BoxButtons::Ok ? 1 : 2;
}

// The button that closing the box presses, when closing presses one.
inline int closingButton(BoxButtons buttons) {
    return buttons == BoxButtons::YesNoOther ? 1 : buttonCount(buttons) - 1;
}

} // namespace vesk
