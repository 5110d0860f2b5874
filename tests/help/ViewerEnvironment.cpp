// The help viewer tests' application, with the viewer's settings in a folder of
// their own, so that a remembered window size comes from these tests only.
#include "ApplicationEnvironment.h"

#include <QApplication>

namespace {

[[maybe_unused]] const auto* const kEnvironment = vesk::testing_support::registerEnvironment(
    new vesk::testing_support::ApplicationEnvironment<QApplication>("help_viewer"));

} // namespace
