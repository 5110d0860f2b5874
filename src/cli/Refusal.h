#pragma once

#include "model/Boxes.h"

#include <QString>
#include <optional>

// A box that ends a run: the calculation was refused, or a command could not do what it
// was asked. Boxes that only inform (the 1:2000 reminder, a note) are no refusal.
namespace vesk::cli {

struct Refusal {
    QString name;    // "OutOfRange", "CategoryRefused", "FormulaRefused", "NoInput", ...
    QString title;   // the box's title
    QString message; // the box's text, its lines joined by "\n"
};

// The refusal a box stands for. The program's shared refusals are known by their text; any
// other error box takes `otherErrorName` (during a computation, the curves' own refusals).
std::optional<Refusal> refusalOf(const BoxRequest& box, const QString& otherErrorName);

} // namespace vesk::cli
