#pragma once

#include <QString>

// Why a document could not be written, as the user is told.
namespace vesk {

struct WriteFailure {
    int number = 0;      // the system's error number; 0 for a refusal of this program's own
    QString description; // the system's text for it, or the refusal's sentence
    bool busy = false;   // another program (or another Vesk window) holds the file

    bool operator==(const WriteFailure&) const = default;
};

// A picture that cannot be read and a printer that takes no output, numbered as the boxes
// have always shown them.
inline WriteFailure unreadablePicture() {
    return {481, QStringLiteral("Neispravna slika")};
}
inline WriteFailure printerRefused() {
    return {482, QStringLiteral("Pisač ne prima ispis")};
}

// The number, `gap` and the description; a refusal of this program's own is its sentence alone.
inline QString failureText(const WriteFailure& failure, const QString& gap) {
    return failure.number == 0 ? failure.description
                               : QString::number(failure.number) + gap + failure.description;
}

} // namespace vesk
