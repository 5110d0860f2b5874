#pragma once

// The settings of one test process kept apart from every other's. On Linux XDG_CONFIG_HOME
// does it, and these do nothing; Windows keeps the settings in the registry, which all test
// processes of the user share, so there the process's HKEY_CURRENT_USER is a key of its own,
// removed again at the end.
namespace vesk::testing_support {

void isolateUserSettings();
void endUserSettingsIsolation();

} // namespace vesk::testing_support
