// The QApplication of a widget test process (offscreen under CTest). Linked as an object
// library into the widget tests.
#include "ApplicationEnvironment.h"

#include <QApplication>

namespace {

[[maybe_unused]] const auto* const kEnvironment = vesk::testing_support::registerEnvironment(
    new vesk::testing_support::ApplicationEnvironment<QApplication>("vesk-widget-tests"));

} // namespace
