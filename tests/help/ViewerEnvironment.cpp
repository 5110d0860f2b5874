// The help viewer tests' application, with the viewer's settings in a folder of
// their own, so that a remembered window size comes from these tests only.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WidgetsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(m_settings.isValid());
        qputenv("XDG_CONFIG_HOME", m_settings.path().toUtf8());
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    QTemporaryDir m_settings;
    int m_argc = 1;
    char m_name[16] = "help_viewer";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

const testing::Environment* const kWidgets =
    testing::AddGlobalTestEnvironment(new WidgetsEnvironment);

} // namespace
