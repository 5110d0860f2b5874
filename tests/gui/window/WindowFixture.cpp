/*
 * Gives each test a newly built program window on emptied settings, and runs a 50 ms timer beside
 * it that reports an active modal widget as a failure and closes it, so the test can go on. The
 * window is destroyed before that timer stops, so a modal raised while closing is still caught.
 */
#include "WindowFixture.h"

#include "gui/boxes/QtBoxes.h"

#include <QApplication>
#include <QTest>

namespace vesk::window_testing {

void WindowTest::SetUp() {
    clearSettings();
    m_modalGuard.setInterval(50);
    QObject::connect(&m_modalGuard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    m_modalGuard.start();
    start();
}

void WindowTest::TearDown() {
    m_program.reset();
    m_modalGuard.stop();
}

void WindowTest::start() {
    m_program = std::make_unique<ProgramWindow>(
        m_settings, programFolder(),
        ProgramOutside{&m_boxes, &m_desktop, m_fileDialogs, m_curveWindows});
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    window_driver::settle(50);
}

void WindowTest::restart() {
    m_program.reset();
    window_driver::settle();
    start();
}

// The guard pauses because, at its 50 ms interval, it would report and close this expected box
// before the 200 ms timer reads its frame.
QRect WindowTest::frameOfShownBox(const BoxRequest& request) {
    m_modalGuard.stop();
    QRect frame;
    QTimer::singleShot(200, [&frame] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            frame = box->frameGeometry();
            box->close();
        }
    });
    QtBoxes(&window()).showMessage(request);
    m_modalGuard.start();
    return frame;
}

void WindowTest::resizeTo(int width, int height) {
    window().resize(width, height);
    window_driver::settle(50);
}

} // namespace vesk::window_testing
