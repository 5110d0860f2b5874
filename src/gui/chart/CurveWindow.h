#pragma once

#include "engine/CalcState.h"

#include <QString>
#include <functional>

class QWidget;

// The curves' window as the main window knows it. The window itself links Qt Charts and lives
// in a module of its own (vesk-chart), loaded when "Krivulja norma sati" first opens it; what
// passes between the program and the module is this header only.
namespace vesk {

// The calculation the curves follow.
class CurveSource {
public:
    virtual ~CurveSource() = default;
    // The calculation as it stands: the window redraws when what it shows of it changes.
    virtual const CalcState& state() const = 0;
    // The calculation with the bounds of its row in the currency of the moment, as drawn.
    virtual CalcState stateWithBoundsInForce() const = 0;
    // Where a picture of the curves is first proposed, as the calculations are.
    virtual QString documentsFolder() const = 0;
};

// A window of its own (a child of the main window, which deletes it).
class CurveWindow {
public:
    virtual ~CurveWindow() = default;
    virtual QWidget& widget() = 0;
    // Shows the window to the right of the main window, drawn for the calculation as it is.
    virtual void showBeside() = 0;
    // Draws the calculation again when anything the curves show has changed.
    virtual void follow() = 0;
};

// Makes the window over `source` beside `main`; null, with `failure` saying why, when it cannot
// be made.
using CurveWindowMaker =
    std::function<CurveWindow*(const CurveSource& source, QWidget* main, QString& failure)>;

} // namespace vesk
