#pragma once

#include <QString>

// Where secrets such as the update password are kept: never in a file, a log or
// a command line.
namespace vesk {

enum class SecretStatus {
    Found,
    Missing,     // the store answers but holds nothing under the key
    Unavailable, // no store answers (no keyring running, access refused)
};

struct SecretLookup {
    SecretStatus status = SecretStatus::Unavailable;
    QString secret;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual SecretLookup read(const QString& key) = 0;
    // False when the secret could not be kept.
    virtual bool write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace vesk
