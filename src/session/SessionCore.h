#pragma once

#include "ActionRecorder.h"
#include "engine/CalcState.h"
#include "engine/Message.h"
#include "engine/Outcome.h"
#include "model/Boxes.h"
#include "model/PositionedBoxes.h"
#include "model/WindowGeometry.h"
#include "model/WindowModel.h"

#include <optional>

// The calculation, the boxes it asks through and the window model derived from it, held once
// for the pieces of the session; no other layer reaches it, so the state changes only here.
namespace vesk {

namespace testing_support {
struct StateEditor;
} // namespace testing_support

// When the window model is derived after an entry point: as it returns, for a window and
// anything that holds the model; or when window() is next read, for a run without a window
// that reads it between actions only (vesk-calc), so that the model is derived where it is read.
enum class WindowDerivation { OnRender, OnRead };

class RenderOnReturn;

class SessionCore {
public:
    SessionCore(Boxes& boxes, const WindowGeometry& geometry, WindowDerivation derivation);
    SessionCore(const SessionCore&) = delete;
    SessionCore& operator=(const SessionCore&) = delete;

    const CalcState& state() const { return m_state; }
    CalcState& state() { return m_state; }
    PositionedBoxes& boxes() { return m_boxes; }
    ActionRecorder* recorder() const { return m_recorder; }
    void setRecorder(ActionRecorder* recorder) { m_recorder = recorder; }

    // Shows a message at its anchor (or where the last box went); returns the button.
    int show(const Message& message) { return m_boxes.show(message); }
    // Shows the boxes of an engine operation in turn.
    void showAll(const ComputeResult& result);

    // The window model to be derived from the state: at once outside an entry point (see
    // WindowDerivation), else when the outermost entry point returns.
    void render();
    // The window model of the present state; read inside an entry point (a box shown
    // halfway), it is derived up to that moment.
    const WindowModel& window() const;

private:
    friend class RenderOnReturn;
    friend struct testing_support::StateEditor;
    void enterAction() { ++m_actionDepth; }
    void leaveAction();
    void derive() const;

    CalcState m_state;
    PositionedBoxes m_boxes;
    ActionRecorder* m_recorder = nullptr;
    WindowDerivation m_derivation;
    mutable bool m_windowStale = false;
    // Made when first derived: a run that never reads it (a batch row) never builds it.
    mutable std::optional<WindowModel> m_window;
    // The entry points running now, one inside another; the outermost derives the model.
    int m_actionDepth = 0;
    // How often the model was derived, for the tests that count derivations per action.
    mutable int m_derivations = 0;
};

} // namespace vesk
