/*
 * Checks where a password comes from, with a scripted keyring and a queue of scripted answers in
 * place of real ones. A stored secret is used before any prompt, a typed answer is kept for later
 * calls, and forgetting it leads back to the prompt. The fake prompt fails the test once its queue
 * is empty, so the queued answers also cap how often a test may ask.
 */
#include "shell/UpdatePassword.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

const QString kUser = QStringLiteral("vesk");
const QString kHost = QStringLiteral("ftp.example.hr");

TEST(UpdatePasswordTest, AKeptPasswordIsUsedWithoutAsking) {
    test::ScriptedKeyring keyring;
    keyring.write(UpdatePassword::kKey, QStringLiteral("tajna"));
    test::ScriptedPrompt prompt;
    UpdatePassword password(keyring, prompt);
    EXPECT_EQ(password.obtain(kUser, kHost), QStringLiteral("tajna"));
    EXPECT_TRUE(prompt.prompts.isEmpty());
}

TEST(UpdatePasswordTest, AnAnsweredPasswordGoesIntoTheKeyring) {
    test::ScriptedKeyring keyring;
    test::ScriptedPrompt prompt;
    prompt.answers = {QStringLiteral("tajna")};
    {
        // The inner scope destroys the object first, so the secret read below must have reached
        // the keyring itself.
        UpdatePassword password(keyring, prompt);
        EXPECT_EQ(password.obtain(kUser, kHost), QStringLiteral("tajna"));
    }
    ASSERT_EQ(prompt.prompts.size(), 1);
    EXPECT_TRUE(prompt.prompts.front().contains(kHost));
    EXPECT_EQ(keyring.read(UpdatePassword::kKey).secret, QStringLiteral("tajna"));
}

TEST(UpdatePasswordTest, WithoutAKeyringItIsAskedOnceAndKeptForTheRun) {
    test::ScriptedKeyring keyring(false);
    test::ScriptedPrompt prompt;
    prompt.answers = {QStringLiteral("tajna")};
    UpdatePassword password(keyring, prompt);
    EXPECT_EQ(password.obtain(kUser, kHost), QStringLiteral("tajna"));
    EXPECT_EQ(password.obtain(kUser, kHost), QStringLiteral("tajna"));
    EXPECT_EQ(prompt.prompts.size(), 1);

    // A second object over the same keyring acts as a restart: it has to ask again, because the
    // refused write left nothing behind.
    UpdatePassword nextRun(keyring, prompt);
    prompt.answers = {test::ScriptedPrompt::kCancel};
    EXPECT_EQ(nextRun.obtain(kUser, kHost), std::nullopt);
}

TEST(UpdatePasswordTest, CancelOrAnEmptyAnswerGivesNothing) {
    test::ScriptedKeyring keyring;
    test::ScriptedPrompt prompt;
    // Unlike the cancel, the empty answer arrives as a present but empty string.
    prompt.answers = {test::ScriptedPrompt::kCancel, QString()};
    UpdatePassword password(keyring, prompt);
    EXPECT_EQ(password.obtain(kUser, kHost), std::nullopt);
    EXPECT_EQ(password.obtain(kUser, kHost), std::nullopt);
    EXPECT_EQ(keyring.read(UpdatePassword::kKey).status, SecretStatus::Missing);
}

TEST(UpdatePasswordTest, AForgottenPasswordIsAskedAgain) {
    // Runs with and without a working keyring; two different answers show that the second call did
    // not return the old one.
    for (const bool keyringWorks : {true, false}) {
        test::ScriptedKeyring keyring(keyringWorks);
        test::ScriptedPrompt prompt;
        prompt.answers = {QStringLiteral("kriva"), QStringLiteral("prava")};
        UpdatePassword password(keyring, prompt);
        EXPECT_EQ(password.obtain(kUser, kHost), QStringLiteral("kriva"));
        password.forget();
        EXPECT_EQ(password.obtain(kUser, kHost), QStringLiteral("prava")) << keyringWorks;
    }
}

} // namespace
} // namespace vesk
