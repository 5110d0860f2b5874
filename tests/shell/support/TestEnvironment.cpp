#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vesk::test {
namespace {

class ShellEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_home = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_home->isValid());
        qputenv("XDG_CONFIG_HOME", m_home->path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override {
        m_app.reset();
        m_home.reset();
    }
    QString homePath() const { return m_home->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QCoreApplication> m_app;
};

ShellEnvironment* environment() {
    static auto* registered =
        static_cast<ShellEnvironment*>(testing::AddGlobalTestEnvironment(new ShellEnvironment));
    return registered;
}

[[maybe_unused]] const ShellEnvironment* const kRegistered = environment();

} // namespace

QString configHome() {
    return environment()->homePath();
}

void clearSettings() {
    QSettings settings(QStringLiteral("Vesk"), QStringLiteral("Vesk"));
    settings.remove(QStringLiteral("Startup"));
    settings.sync();
}

} // namespace vesk::test
