#include "WindowTestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vesk::window_testing {

namespace {

constexpr char kScreens[] = R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
    "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

class WindowEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        const QString screens = m_folder->filePath(QStringLiteral("screens.json"));
        QFile file(screens);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kScreens);
        file.close();
        const QString config = configFolder();
        const QString home = programFolder();
        ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(home));
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        qputenv("VESK_HOME", home.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
        static int argc = 1;
        static char name[] = "gui_window_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void TearDown() override {
        m_application.reset();
        m_folder.reset();
    }

    QString path(const QString& name) const { return m_folder->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QApplication> m_application;
};

WindowEnvironment* const kEnvironment =
    static_cast<WindowEnvironment*>(testing::AddGlobalTestEnvironment(new WindowEnvironment));

} // namespace

QString configFolder() {
    return kEnvironment->path(QStringLiteral("config"));
}

QString programFolder() {
    return kEnvironment->path(QStringLiteral("home"));
}

void clearSettings() {
    QSettings(QStringLiteral("Vesk"), QStringLiteral("Vesk")).clear();
}

} // namespace vesk::window_testing
