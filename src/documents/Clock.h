#pragma once

#include <QDate>

// Today's date for the documents' footers; tests give a fixed one.
namespace vesk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

} // namespace vesk
