/*
 * obtain() tries the keyring, then m_session, then the prompt, and returns at the first that
 * yields a password; forget() clears both stores so that the next call reaches the prompt.
 */
#include "UpdatePassword.h"

namespace vesk {

const QString UpdatePassword::kKey = QStringLiteral("updatePassword");

UpdatePassword::UpdatePassword(SecretStore& keyring, PasswordPrompt& prompt)
    : m_keyring(keyring)
    , m_prompt(prompt) {}

std::optional<QString> UpdatePassword::obtain(const QString& user, const QString& host) {
    const SecretLookup kept = m_keyring.read(kKey);
    if (kept.status == SecretStatus::Found) {
        return kept.secret;
    }
    if (const SecretLookup session = m_session.read(kKey); session.status == SecretStatus::Found) {
        return session.secret;
    }
    std::optional<QString> typed = m_prompt.askPassword(
        QStringLiteral("Lozinka korisnika %1 na poslužitelju %2:").arg(user, host),
        QStringLiteral(" Lozinka za dogradnje"));
    if (!typed || typed->isEmpty()) {
        return std::nullopt;
    }
    // Only a keyring that answered Missing is written to; any other status, or a failed write,
    // sends the password to m_session.
    if (kept.status != SecretStatus::Missing || !m_keyring.write(kKey, *typed)) {
        m_session.write(kKey, *typed);
    }
    return typed;
}

void UpdatePassword::forget() {
    m_session.remove(kKey);
    m_keyring.remove(kKey);
}

} // namespace vesk
