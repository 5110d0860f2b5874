// The system keyring as a library the program loads when the update password is first needed
// (LateModules.cpp resolves this entry by name).
#include "shell/KeychainSecretStore.h"
#include "shell/LateModules.h"

extern "C" Q_DECL_EXPORT vesk::SecretStore* veskOpenKeychain(const QString* service) {
    return new vesk::KeychainSecretStore(*service);
}
