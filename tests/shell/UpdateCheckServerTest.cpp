/*
 * Runs whole update checks against a test FTP server, plain or over TLS, and against local ports
 * that refuse or stay silent. The fixture writes host, user and TLS choices to the settings and
 * the password to a scripted keyring; UpdateCheck then lists the folder on a worker and reports
 * through its finished signal. The event loop has to turn for that, which CheckRun does while it
 * waits. Settings and password must therefore be in place before check() is called. The last cases
 * destroy a running check and look at what its worker does afterwards.
 */
#include "shell/UpdateCheck.h"
#include "support/Fakes.h"
#include "support/FtpTestServer.h"
#include "support/Printers.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <arpa/inet.h>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vesk {
namespace {

using test::FtpServerKind;
using test::FtpTestServer;

const ProgramVersion kRunning{1, 2, 0};

// Runs one check to its end, with the event loop turning meanwhile.
class CheckRun {
public:
    // The lambdas hold a bare pointer to this object and have no context object to disconnect
    // them, so a CheckRun must still exist whenever its check emits a signal.
    explicit CheckRun(UpdateCheck& check) {
        QObject::connect(&check, &UpdateCheck::started, [this] { ++startedCount; });
        QObject::connect(&check, &UpdateCheck::finished, [this](const UpdateAnswer& a) {
            answer = a;
            m_loop.quit();
        });
    }

    // finished may have come before this call, and a quit() sent before exec() has no effect, so a
    // stored answer is returned without entering the loop. If the time runs out, the result is a
    // Failed answer with number -1, which fails the caller's comparison instead of hanging the
    // test.
    UpdateAnswer wait(int timeoutMs = 30000) {
        if (!answer) {
            QTimer::singleShot(timeoutMs, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return answer.value_or(UpdateAnswer{UpdateOutcome::Failed, {}, -1, "no answer in time"});
    }

    int startedCount = 0;
    // Empty until finished arrives, which keeps "no answer yet" apart from every real outcome.
    std::optional<UpdateAnswer> answer;

private:
    QEventLoop m_loop;
};

class UpdateCheckTest : public testing::Test {
protected:
    void SetUp() override { test::clearSettings(); }

    // All four settings are written on each call, so nothing from an earlier target remains.
    // Without caFile the CA setting becomes empty.
    void pointAt(const QString& hostAndPort, bool allowPlain, const QString& caFile = {}) {
        m_settings.write(setting_key::kUpdateHost, hostAndPort);
        m_settings.write(setting_key::kUpdateUser, FtpTestServer::kUser);
        m_settings.write(setting_key::kUpdateAllowPlainFtp, allowPlain ? "1" : "0");
        m_settings.write(setting_key::kUpdateCaFile, caFile);
    }

    // Each call builds a new UpdateCheck, so only the settings, the keyring and the prompt carry
    // over from one check to the next. start() must return true and started must fire once even
    // when the check ends without reaching a server, as with a cancelled prompt or a missing host.
    UpdateAnswer check(int connectMs = 10000, int totalMs = 20000) {
        UpdateCheck update(m_settings, m_password, kRunning, listFtpFolder);
        update.setTimeouts(connectMs, totalMs);
        CheckRun run(update);
        EXPECT_TRUE(update.start());
        UpdateAnswer answer = run.wait();
        EXPECT_EQ(run.startedCount, 1);
        EXPECT_FALSE(update.isRunning());
        return answer;
    }

    SettingsStore m_settings;
    test::ScriptedKeyring m_keyring;
    test::ScriptedPrompt m_prompt;
    // Declared after the keyring and the prompt because members are initialised in declaration
    // order and this one is built from both.
    UpdatePassword m_password{m_keyring, m_prompt};
};

// The cases every server must answer alike.
class ServerTest : public UpdateCheckTest, public testing::WithParamInterface<FtpServerKind> {
protected:
    // The base SetUp clears the settings, so it has to run before pointAt fills them. A missing
    // server program skips the test, and a server that fails to start fails it; in both cases
    // GoogleTest leaves out the test body.
    void SetUp() override {
        UpdateCheckTest::SetUp();
        if (const QString missing = m_server.missingProgram(); !missing.isEmpty()) {
            GTEST_SKIP() << "the test server needs the package " << missing.toStdString();
        }
        const QString failure = m_server.start();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // The TLS server is used with plain FTP forbidden and its own certificate as the CA file;
        // the plain server needs the permission and no certificate.
        const bool tls = GetParam() == FtpServerKind::Tls;
        pointAt(m_server.hostAndPort(), !tls, tls ? m_server.certificateFile() : QString());
        m_keyring.write(UpdatePassword::kKey, FtpTestServer::kPassword);
    }

    FtpTestServer m_server{GetParam()};
};

struct ListingCase {
    const char* name;
    QStringList files;
    UpdateOutcome outcome;
    const char* offered;
};

class ListingTest : public ServerTest {};

TEST_P(ListingTest, AnswersFromTheServersListing) {
    const ListingCase cases[] = {
        {"newer archive", {"Vesk 1.2.1.zip", "index.htm"}, UpdateOutcome::Newer, "Vesk 1.2.1.zip"},
        {"same version", {"Vesk 1.2.0.zip"}, UpdateOutcome::NotNewer, "Vesk 1.2.0.zip"},
        {"several names, the last listed wins",
         {"Vesk 1.1.0.zip", "Vesk 1.2.0.zip", "Vesk 1.2.2.zip", "zadnja.txt"},
         UpdateOutcome::Newer,
         "Vesk 1.2.2.zip"},
        {"no archive", {"index.htm", "vesk 9.9.9.zip"}, UpdateOutcome::NotNewer, "Vesk 0.0.0"},
    };
    for (const ListingCase& c : cases) {
        // One server serves all rows, so the previous row's files must go first. Otherwise Vesk
        // 1.2.1.zip from the first row would still be the newest in the second, which expects
        // 1.2.0.
        QDir folder(m_server.downloadFolder());
        for (const QString& old : folder.entryList(QDir::Files)) {
            folder.remove(old);
        }
        m_server.putFiles(c.files);
        const UpdateAnswer answer = check();
        EXPECT_EQ(answer.outcome, c.outcome)
            << c.name << ": " << answer.errorNumber << " " << answer.errorText.toStdString();
        EXPECT_EQ(answer.offeredName, QString::fromUtf8(c.offered)) << c.name;
    }
    // The keyring held the password for every row, so the user was never asked.
    EXPECT_TRUE(m_prompt.prompts.isEmpty());
}

TEST_P(ListingTest, AWrongPasswordIsToldAndAskedForNextTime) {
    m_keyring.write(UpdatePassword::kKey, QStringLiteral("kriva"));
    const UpdateAnswer answer = check();
    EXPECT_EQ(answer.outcome, UpdateOutcome::Failed);
    EXPECT_EQ(answer.errorNumber, kErrorLoginDenied);
    // A refused password is removed from the keyring; were it kept, the next check would fail the
    // same way without asking.
    EXPECT_EQ(m_keyring.read(UpdatePassword::kKey).status, SecretStatus::Missing);

    m_server.putFiles({"Vesk 1.2.0.zip"});
    // The prompt now supplies the right password, and the check must use it after asking exactly
    // once.
    m_prompt.answers = {FtpTestServer::kPassword};
    EXPECT_EQ(check().outcome, UpdateOutcome::NotNewer);
    EXPECT_EQ(m_prompt.prompts.size(), 1);
}

TEST_P(ListingTest, AMissingFolderIsAnError) {
    ASSERT_TRUE(QDir(m_server.downloadFolder()).removeRecursively());
    const UpdateAnswer answer = check();
    EXPECT_EQ(answer.outcome, UpdateOutcome::Failed);
    // 9 is CURLE_REMOTE_ACCESS_DENIED, libcurl's code for a folder the server will not enter.
    EXPECT_EQ(answer.errorNumber, 9) << answer.errorText.toStdString();
}

TEST_P(ListingTest, ASecondCheckCannotStartWhileOneRuns) {
    m_server.putFiles({"Vesk 1.2.1.zip"});
    UpdateCheck update(m_settings, m_password, kRunning, listFtpFolder);
    CheckRun run(update);
    ASSERT_TRUE(update.start());
    EXPECT_TRUE(update.isRunning());
    // The refused start must not emit started either; the count below stays at 1.
    EXPECT_FALSE(update.start());
    EXPECT_EQ(run.wait().outcome, UpdateOutcome::Newer);
    EXPECT_EQ(run.startedCount, 1);
    EXPECT_TRUE(update.start());
    EXPECT_EQ(run.wait().outcome, UpdateOutcome::Newer);
}

INSTANTIATE_TEST_SUITE_P(Servers, ListingTest,
                         testing::Values(FtpServerKind::Plain, FtpServerKind::Tls),
                         [](const auto& info) {
                             return info.param == FtpServerKind::Plain ? "PlainFtp" : "FtpOverTls";
                         });

class PlainServerTest : public ServerTest {};

TEST_P(PlainServerTest, PlainFtpIsRefusedWhileTlsIsRequired) {
    m_server.putFiles({"Vesk 1.2.1.zip"});
    // Overrides the permission that SetUp gave the plain server.
    m_settings.write(setting_key::kUpdateAllowPlainFtp, "0");
    const UpdateAnswer answer = check();
    EXPECT_EQ(answer.outcome, UpdateOutcome::Failed);
    // 64 is CURLE_USE_SSL_FAILED: the exchange stops when TLS cannot be had and does not go on in
    // plain text.
    EXPECT_EQ(answer.errorNumber, 64);
    EXPECT_TRUE(answer.errorText.contains(QStringLiteral("šifriranu vezu")));
}

TEST_P(PlainServerTest, AListingLargerThanTheCapIsRefused) {
    // Ten names of 14 characters and ten of 15 make 290 bytes before line ends, above the cap of
    // 200. With two-byte line ends they make 330, well below 1000.
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        names.append(QStringLiteral("Vesk 1.2.%1.zip").arg(i));
    }
    m_server.putFiles(names);
    // The listing function is called directly because the cap is a field of the request and not
    // one of the settings.
    FtpListRequest request;
    request.host = m_server.hostAndPort();
    request.user = FtpTestServer::kUser;
    request.password = FtpTestServer::kPassword;
    request.allowPlain = true;
    request.maxListingBytes = 200;
    const FtpListResult refused = listFtpFolder(request);
    EXPECT_EQ(refused.curlCode, 23); // CURLE_WRITE_ERROR
    EXPECT_TRUE(refused.listingTooLarge);
    // The part received before the cap was reached is dropped, so a cut listing cannot pass for a
    // complete one.
    EXPECT_TRUE(refused.listing.isEmpty());

    request.maxListingBytes = 1000;
    const FtpListResult listed = listFtpFolder(request);
    EXPECT_EQ(listed.curlCode, 0) << listed.detail.toStdString();
    EXPECT_EQ(matchingNames(listed.listing, QStringLiteral("Vesk*.zip")).size(), 20);
}

INSTANTIATE_TEST_SUITE_P(Servers, PlainServerTest, testing::Values(FtpServerKind::Plain),
                         [](const auto&) { return "PlainFtp"; });

class TlsServerTest : public ServerTest {};

TEST_P(TlsServerTest, AnUntrustedCertificateIsRefused) {
    m_server.putFiles({"Vesk 1.2.1.zip"});
    // Without the CA file nothing vouches for the test server's certificate, and libcurl must stop
    // with 60, CURLE_PEER_FAILED_VERIFICATION.
    m_settings.write(setting_key::kUpdateCaFile, QString());
    const UpdateAnswer answer = check();
    EXPECT_EQ(answer.outcome, UpdateOutcome::Failed);
    EXPECT_EQ(answer.errorNumber, 60) << answer.errorText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, TlsServerTest, testing::Values(FtpServerKind::Tls),
                         [](const auto&) { return "FtpOverTls"; });

// The host answers with a refusal: the Internet works, only the server does not.
TEST_F(UpdateCheckTest, AServerThatIsDownIsNotNoInternet) {
    pointAt(QStringLiteral("127.0.0.1:%1").arg(test::freePort()), false);
    m_keyring.write(UpdatePassword::kKey, FtpTestServer::kPassword);
    EXPECT_EQ(check().outcome, UpdateOutcome::ServerRefused);
}

// Accepts connections into its backlog and never says a word.
class SilentServer {
public:
    // The zeroed port makes the kernel choose a free one, which getsockname reads back. If a step
    // fails, port stays 0. The kernel completes the handshake for connections in the backlog, so a
    // client connects although accept() is never called, and then waits for a greeting.
    SilentServer() {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(m_socket, 4) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
    }
    ~SilentServer() { ::close(m_socket); }

    int port = 0;

private:
    int m_socket = -1;
};

// The timer runs on the same event loop as the check. In about 1500 ms it could fire some 30
// times; asking for 10 leaves room for a slow machine, while a check that blocked the loop would
// stay far below.
TEST_F(UpdateCheckTest, TheWindowKeepsRunningWhileTheServerIsSilent) {
    SilentServer silent;
    ASSERT_GT(silent.port, 0);
    pointAt(QStringLiteral("127.0.0.1:%1").arg(silent.port), false);
    m_keyring.write(UpdatePassword::kKey, FtpTestServer::kPassword);
    int ticks = 0;
    QTimer hover;
    QObject::connect(&hover, &QTimer::timeout, [&ticks] { ++ticks; });
    hover.start(50);
    EXPECT_EQ(check(1000, 1500).outcome, UpdateOutcome::NoConnection);
    EXPECT_GE(ticks, 10);
}

TEST_F(UpdateCheckTest, ClosingTheProgramAbandonsARunningCheck) {
    SilentServer silent;
    pointAt(QStringLiteral("127.0.0.1:%1").arg(silent.port), false);
    m_keyring.write(UpdatePassword::kKey, FtpTestServer::kPassword);
    QElapsedTimer closing;
    {
        UpdateCheck update(m_settings, m_password, kRunning, listFtpFolder);
        // With limits of 60 seconds, an end within the 10 seconds allowed below can only come from
        // the cancel and not from a timeout.
        update.setTimeouts(60000, 60000);
        ASSERT_TRUE(update.start());
        QEventLoop pause;
        // Turning the loop for 200 ms gives the worker time to get into its exchange with the
        // silent server.
        QTimer::singleShot(200, &pause, &QEventLoop::quit);
        pause.exec();
        // Started as the last statement of the block, so that the time measured is that of the
        // destructors.
        closing.start();
    }
    EXPECT_LT(closing.elapsed(), 10000);
    // The abandoned worker sees the cancel and ends, so the process can exit cleanly.
    EXPECT_TRUE(UpdateCheck::awaitAbandonedWorkers(10000));
}

// The window closes while the exchange still runs: the check is dropped at once, and the
// worker, once its exchange ends, reports to no one.
TEST_F(UpdateCheckTest, ClosingNeverWaitsForTheExchange) {
    pointAt(QStringLiteral("127.0.0.1:%1").arg(test::freePort()), false);
    m_keyring.write(UpdatePassword::kKey, FtpTestServer::kPassword);
    // Holds the fake exchange open until the test lets it go, which makes the order certain: first
    // the check is destroyed, then the exchange ends.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> cancelSeen{false};
    std::atomic<bool> ended{false};
    {
        UpdateCheck update(m_settings, m_password, kRunning,
                           [&](const FtpListRequest&, const std::atomic<bool>* cancel) {
                               released.wait();
                               // Stored before ended, so once the test sees ended it can rely on
                               // this value too.
                               cancelSeen = cancel != nullptr && cancel->load();
                               ended = true;
                               return FtpListResult{};
                           });
        ASSERT_TRUE(update.start());
    }
    // Reaching this line is the main proof: the promise is still unset, so a destructor that
    // waited for the worker would never have returned.
    EXPECT_FALSE(ended);
    release.set_value();
    // Waits at most 500 × 10 ms = 5 s. The worker's function uses the locals above by reference,
    // so the test must see it finish before they go out of scope.
    for (int wait = 0; wait < 500 && !ended; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(cancelSeen);
    // Delivers whatever the worker may have posted to this thread, to show that a late report does
    // no harm once the check is gone.
    QCoreApplication::processEvents();
}

TEST_F(UpdateCheckTest, NoPasswordMeansNoCheckAndNoBox) {
    pointAt(QStringLiteral("127.0.0.1:%1").arg(test::freePort()), false);
    // The keyring is empty after setup, so the check has to ask, and a cancelled prompt ends it as
    // Cancelled.
    m_prompt.answers = {test::ScriptedPrompt::kCancel};
    EXPECT_EQ(check().outcome, UpdateOutcome::Cancelled);
}

TEST_F(UpdateCheckTest, AServerNotSetIsToldWithoutAsking) {
    // No pointAt call came before, so there is no host. That is found before the password is
    // looked for, which is why the prompt stays unused, and the error text carries the location of
    // the settings file.
    const UpdateAnswer answer = check();
    EXPECT_EQ(answer.outcome, UpdateOutcome::NotConfigured);
    EXPECT_EQ(answer.errorText, SettingsStore().location());
    EXPECT_TRUE(answer.errorText.endsWith(QStringLiteral("Vesk/Vesk.conf")));
    EXPECT_TRUE(m_prompt.prompts.isEmpty());
}

} // namespace
} // namespace vesk
