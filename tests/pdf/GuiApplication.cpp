// One QGuiApplication for the process: QPdfWriter needs the fonts of a platform (offscreen).
#include "ApplicationEnvironment.h"

#include <QGuiApplication>

namespace {

[[maybe_unused]] const auto* const kEnvironment = vesk::testing_support::registerEnvironment(
    new vesk::testing_support::ApplicationEnvironment<QGuiApplication>("vesk-pdf-tests"));

} // namespace
