/*
 * Empty bodies let ApplicationEnvironment call both functions without a platform check.
 */
#include "UserSettingsIsolation.h"

namespace vesk::testing_support {

void isolateUserSettings() {}

void endUserSettingsIsolation() {}

} // namespace vesk::testing_support
