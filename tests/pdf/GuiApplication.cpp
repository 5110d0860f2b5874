// One QGuiApplication for the process: QPdfWriter needs the fonts of a platform (offscreen).
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiApplication : public testing::Environment {
public:
    void SetUp() override {
        m_config = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "vesk-pdf-tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override {
        m_application.reset();
        m_config.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QGuiApplication> m_application;
};

[[maybe_unused]] const auto* const kEnvironment =
    testing::AddGlobalTestEnvironment(new GuiApplication);

} // namespace
