#pragma once

#include "UserSettingsIsolation.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

// One Qt application for a whole test process, made once the process's environment is set:
// the settings (XDG_CONFIG_HOME; a registry key of the process's own on Windows) and the
// user's data (XDG_DATA_HOME) in a temporary folder removed at the end, so that no test reads
// or writes the user's. Register one with
// `registerEnvironment`.
namespace vesk::testing_support {

template <typename Application> class ApplicationEnvironment : public testing::Environment {
public:
    explicit ApplicationEnvironment(std::string name)
        : m_name(std::move(name)) {}
    ApplicationEnvironment(const ApplicationEnvironment&) = delete;
    ApplicationEnvironment& operator=(const ApplicationEnvironment&) = delete;

    void SetUp() override {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        ASSERT_TRUE(QDir().mkpath(configFolder()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
        isolateUserSettings();
        // The user's data (the register of offers) in the same temporary folder.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
        prepare();
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        m_application = std::make_unique<Application>(m_argc, m_argv.data());
        started();
    }

    void TearDown() override {
        m_application.reset();
        endUserSettingsIsolation();
        m_folder.reset();
    }

    // A file or folder of this run's temporary folder.
    QString path(const QString& name) const { return m_folder->filePath(name); }
    // The folder that stands for the user's ~/.config.
    QString configFolder() const { return path(QStringLiteral("config")); }

protected:
    // Before the application is made: what it reads from the environment when it starts.
    virtual void prepare() {}
    // Once it is made.
    virtual void started() {}

private:
    std::string m_name;
    int m_argc = 1;
    std::array<char*, 2> m_argv{m_name.data(), nullptr};
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Application> m_application;
};

// Hands the environment to GoogleTest, which owns it from then on.
template <typename Environment> Environment* registerEnvironment(Environment* environment) {
    return static_cast<Environment*>(testing::AddGlobalTestEnvironment(environment));
}

// The offscreen platform with one 1920 x 1080 screen at 96 dpi, which the window tests'
// geometry expects; its description is written into the file `screens`.
inline void useWideOffscreenScreen(const QString& screens) {
    QFile file(screens);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
}

} // namespace vesk::testing_support
