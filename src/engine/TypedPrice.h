#pragma once

#include <QString>

namespace vesk {

// A price of a norm hour and the text that shows it.
struct TypedPrice {
    double value = 0.0;
    QString text;

    bool operator==(const TypedPrice&) const = default;
};

} // namespace vesk
