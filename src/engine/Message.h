#pragma once

#include <QString>
#include <QStringList>

// A box the user must see: what it says and where it goes. The places are named
// here and turned into twips by the layer that knows the window's geometry.
namespace vesk {

enum class MessageIcon { Error, Question, Information };

enum class BoxAnchor {
    Unplaced,           // where the previous box was
    InputFrame,         // (left of fraPV + window left, top of txtNaziv + window top)
    WindowRightMiddle,  // (window width, window top + window height / 2)
    InputWidthMiddle,   // (width of txtPV, window top + window height / 2)
    InputWidth15Middle, // the same point, for the second bound
};

// What a box reports, for a front end that names a refusal instead of showing it; Other
// for a box of no such kind.
enum class MessageKind {
    Other,
    OutOfRange,
    CategoryRefused,
    TooLarge,
    NoInput,
    NoNormHours,
    NoServiceChosen,
    BadEntry,
    NothingToConvert,
    FileMissing,
};

// The caption of a box's one button.
inline const QString kOkCaption = QStringLiteral("&U &redu");

struct Message {
    QString title; // begins with a blank
    QString text;  // lines already joined with their line break
    MessageIcon icon = MessageIcon::Error;
    QStringList buttons{kOkCaption};
    BoxAnchor anchor = BoxAnchor::Unplaced;
    bool focusInput = false; // the focus goes back into the budget-value box afterwards
    MessageKind kind = MessageKind::Other;

    bool operator==(const Message&) const = default;
};

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kCr = QStringLiteral("\r");

} // namespace vesk
