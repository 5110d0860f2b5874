#pragma once

#include "shell/SecretStore.h"

#include <QHash>

// Secrets kept in this process for the run only.
namespace vesk {

class MemorySecretStore : public SecretStore {
public:
    SecretLookup read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    QHash<QString, QString> m_secrets;
};

} // namespace vesk
