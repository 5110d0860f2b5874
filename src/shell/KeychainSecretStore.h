#pragma once

#include "shell/SecretStore.h"

// The user's system keyring (Secret Service, KWallet, the Windows credential store)
// through QtKeychain. Each call waits for the keyring's answer in a local event
// loop, so the window keeps painting meanwhile.
namespace vesk {

class KeychainSecretStore : public SecretStore {
public:
    // `service` names the entries in the keyring, e.g. "Vesk".
    explicit KeychainSecretStore(QString service);

    SecretLookup read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    QString m_service;
};

} // namespace vesk
