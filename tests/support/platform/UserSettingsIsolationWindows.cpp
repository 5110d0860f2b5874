/*
 * Redirects the process's HKEY_CURRENT_USER to a key named after its process id, and later lifts
 * the redirection and deletes that key.
 */
#include "UserSettingsIsolation.h"

#include <string>
#include <windows.h>

namespace vesk::testing_support {

namespace {

std::wstring ownKeyName() {
    return L"Software\\VeskTests\\" + std::to_wstring(GetCurrentProcessId());
}

} // namespace

void isolateUserSettings() {
    HKEY own = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ownKeyName().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &own, nullptr) == ERROR_SUCCESS) {
        RegOverridePredefKey(HKEY_CURRENT_USER, own);
        RegCloseKey(own);
    }
}

void endUserSettingsIsolation() {
    // The mapping must go first: under it, the key's path would be looked up inside the key
    // itself.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, ownKeyName().c_str());
}

} // namespace vesk::testing_support
