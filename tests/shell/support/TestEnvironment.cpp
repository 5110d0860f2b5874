/*
 * Registers one shared application environment for the test process and gives tests access to its
 * settings folder, which exists only between the environment's SetUp and TearDown.
 */
#include "TestEnvironment.h"

#include "ApplicationEnvironment.h"

#include <QCoreApplication>
#include <QSettings>

namespace vesk::test {
namespace {

using ShellEnvironment = testing_support::ApplicationEnvironment<QCoreApplication>;

ShellEnvironment* environment() {
    static auto* const registered =
        testing_support::registerEnvironment(new ShellEnvironment("shell_tests"));
    return registered;
}

// Forces registration during static initialisation, before the tests run; the function's static
// keeps it to one.
[[maybe_unused]] const ShellEnvironment* const kRegistered = environment();

} // namespace

QString configHome() {
    return environment()->configFolder();
}

void clearSettings() {
    QSettings settings(QStringLiteral("Vesk"), QStringLiteral("Vesk"));
    settings.remove(QStringLiteral("Startup"));
    settings.sync();
}

} // namespace vesk::test
