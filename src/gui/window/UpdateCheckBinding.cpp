/*
 * Ties the update check to the main window. The menu command starts the check, its started signal
 * puts the window into the waiting state, and its finished signal takes it out again and shows the
 * answer. The waiting state covers the note, the hover interval and the pointer, which change
 * together in showWaiting.
 */
#include "UpdateCheckBinding.h"

#include "HoverHighlight.h"
#include "MainWindow.h"
#include "model/Boxes.h"
#include "session/CalcSession.h"
#include "shell/BusyPointer.h"
#include "shell/UpdateBoxes.h"
#include "shell/UpdateCheck.h"
#include "shell/WebPages.h"

namespace vesk {

UpdateCheckBinding::UpdateCheckBinding(MainWindow& window, CalcSession& session, Boxes& boxes,
                                       UpdateCheck& check, BusyPointer& pointer, Desktop& desktop,
                                       const SettingsStore& settings)
    : QObject(&window)
    , m_window(window)
    , m_session(session)
    , m_boxes(boxes)
    , m_check(check)
    , m_pointer(pointer)
    , m_desktop(desktop)
    , m_settings(settings) {
    // With this object as context, the connections end when it is destroyed, so the lambda never
    // uses a dead binding.
    connect(&m_check, &UpdateCheck::started, this, [this] { showWaiting(true); });
    connect(&m_check, &UpdateCheck::finished, this, &UpdateCheckBinding::answer);
    m_window.connectMenuCommand(MenuCommand::UpdateCheck, [this] { m_check.start(); });
}

void UpdateCheckBinding::showWaiting(bool waiting) {
    // The request changes the session's window model, so it comes before the render that shows it.
    m_session.requests().showWaitNote(waiting);
    m_window.render(m_session.window());
    m_window.hoverHighlight().setInterval(waiting ? HoverHighlight::kSlowIntervalMs
                                                  : HoverHighlight::kIntervalMs);
    if (waiting) {
        m_pointer.showBusy();
    } else {
        m_pointer.restore();
    }
}

void UpdateCheckBinding::answer(const UpdateAnswer& answer) {
    // Leaves the waiting state first, so the box does not appear under the busy pointer.
    showWaiting(false);
    const std::optional<BoxRequest> box = updateAnswerBox(answer, m_session.boxes().geometry());
    if (!box) {
        return;
    }
    const int pressed = m_boxes.showMessage(*box);
    // The outcome is tested too, so the same button number from another answer's box opens no
    // page.
    if (answer.outcome == UpdateOutcome::Newer && pressed == kDownloadNowButton) {
        m_pointer.showBusy();
        openDownloadPage(m_desktop, m_settings);
        m_pointer.restore();
    }
}

} // namespace vesk
