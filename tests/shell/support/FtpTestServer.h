#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

// A real FTP server on 127.0.0.1 for one test: pyftpdlib for plain FTP, proftpd
// with mod_tls (and mod_vroot, so it needs no root rights) for FTP over TLS.
// The server serves a private home holding public_html/Preuzmi and dies with the test.
namespace vesk::test {

enum class FtpServerKind { Plain, Tls };

inline void PrintTo(FtpServerKind kind, std::ostream* out) {
    *out << (kind == FtpServerKind::Plain ? "pyftpdlib" : "proftpd with TLS");
}

class FtpTestServer {
public:
    explicit FtpTestServer(FtpServerKind kind);
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Non-empty when the server program is not installed: the test is skipped.
    QString missingProgram() const;

    // Empty on success, else what went wrong.
    QString start();
    void stop();

    QString hostAndPort() const;
    // The served public_html/Preuzmi on the local disk.
    QString downloadFolder() const;
    // The self-signed certificate of the TLS server.
    QString certificateFile() const;

    void putFiles(const QStringList& names) const;

    static const QString kUser;
    static const QString kPassword;

private:
    QString startPlain();
    QString startTls();
    QString writeTlsFiles();

    FtpServerKind m_kind;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

// A free TCP port on 127.0.0.1 at the moment of asking.
int freePort();

// True once something accepts connections on the port, within `timeoutMs`.
bool waitForListener(int port, int timeoutMs);

} // namespace vesk::test
