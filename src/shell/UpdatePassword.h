#pragma once

#include "shell/MemorySecretStore.h"
#include "shell/PasswordPrompt.h"
#include "shell/SecretStore.h"

#include <QString>
#include <optional>

// The update server's password: taken from the keyring; when the keyring has
// none, asked for and stored there; when no keyring answers, asked for once and
// kept in memory for the run.
namespace vesk {

class UpdatePassword {
public:
    UpdatePassword(SecretStore& keyring, PasswordPrompt& prompt);

    // Nothing when the user cancels the prompt or answers with an empty text.
    std::optional<QString> obtain(const QString& user, const QString& host);

    // The server refused it: the next check asks again.
    void forget();

    static const QString kKey;

private:
    SecretStore& m_keyring;
    PasswordPrompt& m_prompt;
    MemorySecretStore m_session;
};

} // namespace vesk
