#include "shell/KeychainSecretStore.h"

#include "support/TestEnvironment.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace vesk {
namespace {

// The keyring round trip runs inside its own D-Bus session with a fresh
// gnome-keyring (see CMakeLists.txt), never against the user's keyring.
bool privateKeyringRuns() {
    return qEnvironmentVariableIsSet("VESK_TEST_PRIVATE_KEYRING");
}

TEST(KeychainSecretStoreTest, KeepsReadsAndRemovesASecret) {
    if (!privateKeyringRuns()) {
        GTEST_SKIP() << "runs only inside the private keyring session";
    }
    KeychainSecretStore store(QStringLiteral("VeskTest"));
    const QString key = QUuid::createUuid().toString();
    EXPECT_EQ(store.read(key).status, SecretStatus::Missing);
    ASSERT_TRUE(store.write(key, QStringLiteral("tajna šifra")));
    const SecretLookup kept = store.read(key);
    EXPECT_EQ(kept.status, SecretStatus::Found);
    EXPECT_EQ(kept.secret, QStringLiteral("tajna šifra"));
    store.remove(key);
    EXPECT_EQ(store.read(key).status, SecretStatus::Missing);
}

TEST(KeychainSecretStoreTest, NoKeyringMeansUnavailable) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has its Credential Manager";
#endif
    if (privateKeyringRuns()) {
        GTEST_SKIP() << "runs only without a keyring";
    }
    // Away from any session bus, so that the user's own keyring stays untouched.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + test::configHome().toLocal8Bit() + "/no-bus");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    KeychainSecretStore store(QStringLiteral("VeskTest"));
    EXPECT_EQ(store.read(QStringLiteral("updatePassword")).status, SecretStatus::Unavailable);
    EXPECT_FALSE(store.write(QStringLiteral("updatePassword"), QStringLiteral("tajna")));
}

} // namespace
} // namespace vesk
