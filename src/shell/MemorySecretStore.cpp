/*
 * Keeps secrets in a hash that lives as long as the object, so a read answers Found or Missing and
 * a write reports no failure.
 */
#include "MemorySecretStore.h"

namespace vesk {

SecretLookup MemorySecretStore::read(const QString& key) {
    const auto found = m_secrets.constFind(key);
    if (found == m_secrets.constEnd()) {
        return {SecretStatus::Missing, {}};
    }
    return {SecretStatus::Found, *found};
}

bool MemorySecretStore::write(const QString& key, const QString& secret) {
    m_secrets.insert(key, secret);
    return true;
}

void MemorySecretStore::remove(const QString& key) {
    m_secrets.remove(key);
}

} // namespace vesk
