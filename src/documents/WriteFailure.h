#pragma once

#include <QString>

// Why a document could not be written, as the user is told.
namespace vesk {

struct WriteFailure {
    int number = 0;      // the system's error number
    QString description; // the system's text for it
    bool busy = false;   // another program (or another Vesk window) holds the file

    bool operator==(const WriteFailure&) const = default;
};

} // namespace vesk
