#pragma once

#include "shell/MemorySecretStore.h"
#include "shell/PasswordPrompt.h"
#include "shell/SecretStore.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

namespace vesk::test {

// Answers password prompts from a queue and fails the test on an unexpected one.
class ScriptedPrompt : public PasswordPrompt {
public:
    std::optional<QString> askPassword(const QString& prompt, const QString&) override {
        prompts.append(prompt);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected password prompt: " << prompt.toStdString();
            return std::nullopt;
        }
        const QString answer = answers.front();
        answers.pop_front();
        if (answer == kCancel) {
            return std::nullopt;
        }
        return answer;
    }

    // Answered as if the user pressed "Odustajem".
    static inline const QString kCancel = QStringLiteral("\x18cancel");

    std::deque<QString> answers;
    QStringList prompts;
};

// A keyring that works, or one that never answers.
class ScriptedKeyring : public SecretStore {
public:
    explicit ScriptedKeyring(bool available = true)
        : m_available(available) {}

    SecretLookup read(const QString& key) override {
        return m_available ? m_kept.read(key) : SecretLookup{SecretStatus::Unavailable, {}};
    }
    bool write(const QString& key, const QString& secret) override {
        return m_available && m_kept.write(key, secret);
    }
    void remove(const QString& key) override { m_kept.remove(key); }

private:
    bool m_available;
    MemorySecretStore m_kept;
};

} // namespace vesk::test
