/*
 * Runs a real FTP server as a child process on the loopback address, serving a home inside a
 * temporary folder. Starting creates the served folder and then takes one of two paths: the plain
 * server reports the port it chose, while for TLS a port is picked first and written into a
 * generated configuration. Both paths leave the process and its port in the object, so the address
 * is meaningful only after a successful start. Stopping ends the process and also runs on
 * destruction and between failed TLS attempts.
 */
#include "FtpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vesk::test {
namespace {

const QString kProftpdModules = QStringLiteral("/usr/lib/proftpd");

// Looks in the system folders first, since sbin is often not on an ordinary user's PATH, and falls
// back to the PATH. The result is empty when neither has the program.
QString findSystemProgram(const QString& name) {
    const QString inSbin = QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
    return inSbin.isEmpty() ? QStandardPaths::findExecutable(name) : inSbin;
}

// The Debian python, which has pyftpdlib, before any other python on the PATH.
QString pythonWithPyftpdlib() {
    for (const QString& python :
         {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        // The PATH lookup gives an empty string when it finds no python3.
        if (python.isEmpty()) {
            continue;
        }
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        // A missing module makes the import end with a non-zero code. The exit status is checked
        // as well because the exit code means nothing after a crash.
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0) {
            return python;
        }
    }
    return {};
}

// The modifier runs in the child before the program is executed, and the kernel then kills the
// server when the thread that started it ends. A crashed test, which never reaches the destructor,
// therefore leaves no server behind. Merged channels put the server's error output into what
// readAll() returns for failure messages.
std::unique_ptr<QProcess> diesWithTest() {
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->setProcessChannelMode(QProcess::MergedChannels);
    return process;
}

// Returns the trimmed output, or a null string on a timeout or non-zero exit code. Closing the
// write channel gives the program end of input, so one that reads stdin does not wait for more.
QString run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

bool writeFile(const QString& path, const QString& text, QFile::Permissions permissions) {
    QFile file(path);
    // Truncating lets a later startTls() attempt replace the files of the one before.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    file.write(text.toUtf8());
    file.close();
    return file.setPermissions(permissions);
}

} // namespace

const QString FtpTestServer::kUser = QStringLiteral("vesk");
const QString FtpTestServer::kPassword = QStringLiteral("tajna-123");

FtpTestServer::FtpTestServer(FtpServerKind kind)
    : m_kind(kind) {}

FtpTestServer::~FtpTestServer() {
    stop();
}

// Names the first missing package, or returns an empty string when everything needed is there. The
// TLS server needs two modules besides its program, and openssl to make the certificate and
// password hash.
QString FtpTestServer::missingProgram() const {
    if (m_kind == FtpServerKind::Plain) {
        return pythonWithPyftpdlib().isEmpty() ? QStringLiteral("python3-pyftpdlib") : QString();
    }
    if (findSystemProgram(QStringLiteral("proftpd")).isEmpty()) {
        return QStringLiteral("proftpd-core");
    }
    if (!QFile::exists(kProftpdModules + QStringLiteral("/mod_tls.so"))) {
        return QStringLiteral("proftpd-mod-crypto");
    }
    if (!QFile::exists(kProftpdModules + QStringLiteral("/mod_vroot.so"))) {
        return QStringLiteral("proftpd-mod-vroot");
    }
    if (findSystemProgram(QStringLiteral("openssl")).isEmpty()) {
        return QStringLiteral("openssl");
    }
    return {};
}

QString FtpTestServer::hostAndPort() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString FtpTestServer::downloadFolder() const {
    return m_dir.filePath(QStringLiteral("home/public_html/Preuzmi"));
}

QString FtpTestServer::certificateFile() const {
    return m_dir.filePath(QStringLiteral("cert.pem"));
}

// The folder has to exist already; start() creates it.
void FtpTestServer::putFiles(const QStringList& names) const {
    for (const QString& name : names) {
        QFile file(downloadFolder() + u'/' + name);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("PK");
        }
    }
}

QString FtpTestServer::start() {
    if (!m_dir.isValid()) {
        return QStringLiteral("no temporary folder");
    }
    if (!QDir().mkpath(downloadFolder())) {
        return QStringLiteral("cannot create ") + downloadFolder();
    }
    return m_kind == FtpServerKind::Plain ? startPlain() : startTls();
}

// The script's first output line is taken as the port: "40321" gives 40321, while an error text
// converts to 0 and is returned as the failure together with the remaining output.
QString FtpTestServer::startPlain() {
    m_process = diesWithTest();
    m_process->start(pythonWithPyftpdlib(),
                     {QStringLiteral(VESK_PLAIN_FTP_SERVER), m_dir.filePath(QStringLiteral("home")),
                      kUser, kPassword});
    if (!m_process->waitForStarted(10000)) {
        return QStringLiteral("pyftpdlib did not start");
    }
    QElapsedTimer waited;
    waited.start();
    // Waits in short slices because a read may bring only part of a line, and gives up early if
    // the process exits.
    while (!m_process->canReadLine() && waited.elapsed() < 10000 &&
           m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(200);
    }
    const QByteArray line = m_process->readLine().trimmed();
    m_port = line.toInt();
    if (m_port <= 0) {
        return QStringLiteral("pyftpdlib gave no port: ") + QString::fromLocal8Bit(line) +
               QString::fromLocal8Bit(m_process->readAll());
    }
    return {};
}

// Writes everything proftpd reads at startup. The port must be set before the call, since it goes
// into the configuration.
QString FtpTestServer::writeTlsFiles() {
    const QString openssl = findSystemProgram(QStringLiteral("openssl"));
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    // The key is left without a passphrase so that the server can start unattended. The address is
    // also put in as an IP alternative name, which is what clients match when they connect to an
    // address rather than a host name.
    if (run(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                      certificateFile(), "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                      "subjectAltName=IP:127.0.0.1"})
            .isNull()) {
        return QStringLiteral("openssl made no certificate");
    }
    QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
    // The password goes through stdin, which keeps it off the command line.
    const QString hash = run(openssl, {"passwd", "-6", "-stdin"}, kPassword.toUtf8() + '\n');
    if (hash.isEmpty()) {
        return QStringLiteral("openssl made no password hash");
    }
    // The FTP user gets the uid and gid of the account running the test, so the server works on
    // the temporary files as their owner.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const passwd* account = ::getpwuid(uid);
    const group* accountGroup = ::getgrgid(gid);
    if (account == nullptr || accountGroup == nullptr) {
        return QStringLiteral("this user has no name");
    }
    const auto secret = QFile::ReadOwner | QFile::WriteOwner;
    const QString passwdFile = m_dir.filePath(QStringLiteral("passwd"));
    const QString groupFile = m_dir.filePath(QStringLiteral("group"));
    // The entry has the form user:hash:uid:gid::home:shell, with the comment field left empty. Its
    // shell, /bin/false, is accepted because the configuration turns RequireValidShell off.
    if (!writeFile(passwdFile,
                   QStringLiteral("%1:%2:%3:%4::%5:/bin/false\n")
                       .arg(kUser, hash)
                       .arg(uid)
                       .arg(gid)
                       .arg(m_dir.filePath(QStringLiteral("home"))),
                   secret) ||
        !writeFile(groupFile, QStringLiteral("%1:x:%2:\n").arg(kUser).arg(gid), secret)) {
        return QStringLiteral("cannot write the user files");
    }
    // The first arg() fills %1, the next one %2 to %4 together, and each %4 becomes the temporary
    // folder. Logins are looked up only in the generated user files. RootLogin matters when the
    // tests run as root, because the FTP user then has uid 0.
    const QString config =
        QStringLiteral("ServerType standalone\n"
                       "DefaultServer on\n"
                       "Port %1\n"
                       "DefaultAddress 127.0.0.1\n"
                       "SocketBindTight on\n"
                       "User %2\n"
                       "Group %3\n"
                       "PidFile %4/proftpd.pid\n"
                       "ScoreboardFile %4/proftpd.scoreboard\n"
                       "SystemLog %4/system.log\n"
                       "TransferLog none\n"
                       "WtmpLog off\n"
                       "DelayTable none\n"
                       "UseReverseDNS off\n"
                       "<IfModule mod_ctrls.c>\n  ControlsEngine off\n</IfModule>\n"
                       "RequireValidShell off\n"
                       "RootLogin on\n"
                       "AuthOrder mod_auth_file.c\n"
                       "AuthUserFile %4/passwd\n"
                       "AuthGroupFile %4/group\n"
                       "LoadModule mod_vroot.c\n"
                       "VRootEngine on\n"
                       "DefaultRoot ~\n"
                       "LoadModule mod_tls.c\n"
                       "TLSEngine on\n"
                       "TLSRequired on\n"
                       "TLSRSACertificateFile %4/cert.pem\n"
                       "TLSRSACertificateKeyFile %4/key.pem\n"
                       "TLSProtocol TLSv1.2 TLSv1.3\n"
                       "TLSOptions NoSessionReuseRequired\n"
                       "TLSLog %4/tls.log\n")
            .arg(m_port)
            .arg(QString::fromLocal8Bit(account->pw_name),
                 QString::fromLocal8Bit(accountGroup->gr_name), m_dir.path());
    if (!writeFile(m_dir.filePath(QStringLiteral("proftpd.conf")), config,
                   QFile::ReadOwner | QFile::WriteOwner)) {
        return QStringLiteral("cannot write proftpd.conf");
    }
    return {};
}

QString FtpTestServer::startTls() {
    QString failure;
    // Another test may take the free port between asking and binding: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A new port needs a new configuration, so the files are written again on each attempt. A
        // failure to write them ends the loop at once, as another port would not help.
        m_port = freePort();
        failure = writeTlsFiles();
        if (!failure.isEmpty()) {
            return failure;
        }
        m_process = diesWithTest();
        // With -n proftpd stays in the foreground, so m_process is the server itself and can be
        // watched and terminated.
        m_process->start(findSystemProgram(QStringLiteral("proftpd")),
                         {QStringLiteral("-n"), QStringLiteral("-q"), QStringLiteral("-c"),
                          m_dir.filePath(QStringLiteral("proftpd.conf"))});
        // A listener alone is not enough: if another process took the port, the connection
        // succeeds although proftpd has exited.
        if (m_process->waitForStarted(10000) && waitForListener(m_port, 10000) &&
            m_process->state() == QProcess::Running) {
            return {};
        }
        // Gives a failing server a moment to finish its output, which must be read before stop()
        // discards the process.
        m_process->waitForFinished(1000);
        failure = QStringLiteral("proftpd did not start: ") +
                  QString::fromLocal8Bit(m_process->readAll());
        stop();
    }
    return failure;
}

// Asks the server to terminate, and kills it if it is still running after five seconds. Calling it
// again, or without a started server, does nothing.
void FtpTestServer::stop() {
    if (!m_process) {
        return;
    }
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

// Binding to port 0 makes the kernel choose a free port, which getsockname() then reads back. The
// socket is closed so that the server can bind the port itself. The result is 0 on failure.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(socket);
    return port;
}

// Tries a fresh socket about every 50 ms, since one whose connect failed should not be reused. The
// time is checked only between tries, and a timeout of zero returns false without trying.
bool waitForListener(int port, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool connected =
            ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(socket);
        if (connected) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace vesk::test
