/*
 * Sets up the process the window tests share: its folders, screen and style, and the settings they
 * clear.
 */
#include "WindowTestEnvironment.h"

#include "ApplicationEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace vesk::window_testing {

namespace {

class WindowEnvironment : public testing_support::ApplicationEnvironment<QApplication> {
public:
    WindowEnvironment()
        : ApplicationEnvironment("gui_window_tests") {}

private:
    void prepare() override {
        const QString home = path(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(home));
        qputenv("VESK_HOME", QFile::encodeName(home));
        testing_support::useWideOffscreenScreen(path(QStringLiteral("screens.json")));
    }
    void started() override { QApplication::setStyle(QStringLiteral("Fusion")); }
};

// Registered during static initialisation, before main runs; the functions below must not be
// called from another file's static initialisers, whose order is not fixed.
WindowEnvironment* const kEnvironment = testing_support::registerEnvironment(new WindowEnvironment);

} // namespace

QString configFolder() {
    return kEnvironment->configFolder();
}

QString programFolder() {
    return kEnvironment->path(QStringLiteral("home"));
}

void clearSettings() {
    // The temporary QSettings writes its changes as it is destroyed, at the end of this statement,
    // so settings opened afterwards start empty.
    QSettings(QStringLiteral("Vesk"), QStringLiteral("Vesk")).clear();
}

} // namespace vesk::window_testing
