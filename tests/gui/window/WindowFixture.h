#pragma once

#include "FakeDesktops.h"
#include "QtPrinters.h"
#include "ScriptedBoxes.h"
#include "WindowDriver.h"
#include "WindowTestEnvironment.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "model/Desktop.h"
#include "shell/SettingsStore.h"

#include <QRect>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// The real main window with its session, shown offscreen, every box scripted: a box that
// was not expected, or any other modal window, fails the test.
namespace vesk::window_testing {

using testing_support::RecordingDesktop;

class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window as the program does at start; shown and laid out.
    void start();
    // Closes the window and starts a new one on the same settings.
    void restart();

    MainWindow& window() { return m_program->window(); }
    CalcSession& session() { return m_program->session(); }

    template <typename T> T* find(const QString& name) {
        auto* found = window().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << "no element " << name.toStdString();
        return found;
    }

    void choose(const QString& menuItem) { window_driver::chooseMenuItem(window(), menuItem); }
    void type(const QString& element, const QString& text) {
        window_driver::typeInto(window(), element, text);
    }
    void click(const QString& element) { window_driver::click(window(), element); }
    // "Projekti zgrada" at `value` in category II, the chosen amount clicked.
    void priceABuildingDesign(const QString& value = QStringLiteral("1500000")) {
        choose(QStringLiteral("mnuAvisoko"));
        type(QStringLiteral("txtPV"), value);
        click(QStringLiteral("optK_1"));
        click(QStringLiteral("lblOdabir"));
    }
    // Resizes the window's client area and lets the rescale settle.
    void resizeTo(int width, int height);
    // The frame of the box the platform shows for `request` over this window, as it shows.
    QRect frameOfShownBox(const BoxRequest& request);

    testing_support::ScriptedBoxes m_boxes;
    RecordingDesktop m_desktop;
    SettingsStore m_settings;
    std::unique_ptr<ProgramWindow> m_program;
    FileDialogs* m_fileDialogs = nullptr; // the platform's own when none is set before start()
    CurveWindowMaker m_curveWindows;      // the vesk-chart module's when none is set

private:
    QTimer m_modalGuard;
};

} // namespace vesk::window_testing
