// One QCoreApplication for the process: Qt SQL finds its SQLite driver through it.
#include "ApplicationEnvironment.h"

#include <QCoreApplication>

namespace {

[[maybe_unused]] const auto* const kEnvironment = vesk::testing_support::registerEnvironment(
    new vesk::testing_support::ApplicationEnvironment<QCoreApplication>("register_tests"));

} // namespace
