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
    QString step;    // the option whose step was refused ("--category V"), or "compute"
    QString reason;  // why the option's value was refused, where the box only says that it was
};

// The refusal a box stands for. The program's shared refusals are known by their text; any
// other error box takes `otherErrorName` (during a computation, the curves' own refusals).
std::optional<Refusal> refusalOf(const BoxRequest& box, const QString& otherErrorName);

// The store command's refusal of a calculation without a chosen amount, at `step`.
Refusal noNormHoursRefusal(const QString& step);

// Why the box of `option` (without "--") refused `value`, in the terms of its rule.
QString refusedValueReason(QStringView option, const QString& value);

// "vesk-calc: --decrease 51: stopa može biti najviše 50" or "vesk-calc: odbijeno kod
// --category V", then the box's title and text, each line ended by "\n".
QString refusalText(const Refusal& refusal);

} // namespace vesk::cli
