/*
 * Starts outside programs, opens help files, widens the main window and passes on picture
 * requests, all through the interfaces in m_env. The session supplies only the message boxes and
 * the window geometry. A program or help file that is missing or will not open ends in a box,
 * which is positioned before it is shown.
 */
#include "ProgramButtons.h"

#include "documents/DocumentBoxes.h"
#include "engine/Rounding.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

namespace {

constexpr int kDesignWidth = 11265; // twips, the width the window was designed at

} // namespace

void ProgramButtons::startAuxiliaryProgram(ToolbarButton button, const QString& prefix) {
    const QFileInfoList found = QDir(m_env.programFolder)
                                    .entryInfoList({prefix + u'*'}, QDir::Files | QDir::Hidden,
                                                   QDir::Name | QDir::IgnoreCase);
    // Name order without regard to case decides between several matches: of "Ipv2.exe" and
    // "ipv1.exe" the second is started. If that one fails to start, no other is tried and the box
    // is the same as for no match.
    if (!found.isEmpty() && m_env.desktop.startProgram(found.first().absoluteFilePath(), {})) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    boxes.placeBelowButton(button);
    boxes.showFileMissing();
}

void ProgramButtons::enlargeWindow() {
    WindowControl& control = m_env.window;
    // Clipped buttons get their full rectangles back before the width changes, because resizing
    // rescales the controls.
    if (control.flatButtons()) {
        control.restoreButtonRegions();
    }
    const WindowGeometry& geometry = m_session.boxes().geometry();
    const double width = geometry.windowWidth();
    const bool fits = geometry.windowLeft() + 1.2 * width <= control.screenWidth();
    control.setWindowWidth(fits ? 1.3 * width : kDesignWidth);
}

void ProgramButtons::openProgramHelp(const QString& relativePath) {
    const QString path = m_env.suppliedFile(relativePath);
    if (!path.isEmpty() && m_env.help.openHelpFile(path, {})) {
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    const WindowGeometry& geometry = boxes.geometry();
    boxes.setPosition(
        {static_cast<int>(roundHalfEven(geometry.windowWidth() / 1.5)), geometry.windowTop()});
    // An empty path is a file that was not found; any other path gets here because openHelpFile
    // returned false.
    if (path.isEmpty()) {
        boxes.showFileMissing();
    } else {
        showViewFailure(boxes, path);
    }
}

// A command: it acts on the window through m_env, so it stays non-const like the others.
void ProgramButtons::snapshot(bool store) { // NOLINT(readability-make-member-function-const)
    if (m_env.print != nullptr) {
        m_env.print->takeWindowSnapshot(store);
    }
}

} // namespace vesk
