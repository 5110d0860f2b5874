/*
 * Shows help files in separate processes of the help program. openHelpFile ends a listed process
 * that has the same file open, starts a new one and lists it in m_windows. A process leaves that
 * list through reap, called by its finished signal when it ends by itself, or by close when this
 * object ends it. The destructor closes whatever is still listed. Starting and closing block the
 * caller, up to the timeouts below.
 */
#include "HelpProcessViewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace vesk {
namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kCloseTimeoutMs = 2000;

bool isExecutableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

HelpProcessViewer::HelpProcessViewer(QString program, QObject* parent)
    : QObject(parent)
    , m_program(std::move(program)) {}

HelpProcessViewer::~HelpProcessViewer() {
    closeAll();
}

QString HelpProcessViewer::locateHelpProgram() {
    const QString fromEnvironment = qEnvironmentVariable("VESK_HELP_PROGRAM");
    // A set variable decides alone: when it names no executable file the result is empty, and the
    // program's own directory is not tried.
    if (!fromEnvironment.isEmpty())
        return isExecutableFile(fromEnvironment) ? QFileInfo(fromEnvironment).absoluteFilePath()
                                                 : QString();
    // Given a directory list, findExecutable looks there and not in PATH.
    return QStandardPaths::findExecutable(QStringLiteral("vesk-help"),
                                          {QCoreApplication::applicationDirPath()});
}

QStringList HelpProcessViewer::helpArguments(const QString& path, const QString& topic) {
    QStringList arguments{QFileInfo(path).absoluteFilePath()};
    const QString id = topic.trimmed();
    bool isNumber = !id.isEmpty() && std::all_of(id.begin(), id.end(),
                                                 [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (isNumber) {
        // Digits alone can still overflow: "0042" is passed on as 42, but "4294967296" does not
        // fit 32 bits, so the file opens without a topic.
        id.toUInt(&isNumber);
        if (isNumber)
            arguments << QStringLiteral("--topic") << QString::number(id.toUInt());
    }
    return arguments;
}

bool HelpProcessViewer::openHelpFile(const QString& path, const QString& topic) {
    if (m_program.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QString filePath = QFileInfo(path).absoluteFilePath();
    // Walks a copy, as close() erases from m_windows through reap().
    for (const Window& window : std::vector<Window>(m_windows)) {
        if (window.filePath == filePath)
            close(window.process);
    }
    auto* process = new QProcess(this);
    process->setProgram(m_program);
    QStringList arguments = helpArguments(filePath, topic);
    if (m_screenPoint) {
        const QPoint near = m_screenPoint();
        arguments << QStringLiteral("--near")
                  << QStringLiteral("%1,%2").arg(near.x()).arg(near.y());
    }
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process, &QProcess::finished, this, [this, process] { reap(process); });
    process->start();
    if (!process->waitForStarted(kStartTimeoutMs)) {
        // Not listed in m_windows yet, so reap() would pass it over; it is deleted here.
        delete process;
        return false;
    }
    m_windows.push_back(Window{filePath, process});
    return true;
}

void HelpProcessViewer::closeAll() {
    // Every window is asked to end before any is waited for.
    for (const Window& window : m_windows) {
        window.process->disconnect(this);
        if (window.process->state() != QProcess::NotRunning)
            window.process->terminate();
    }
    while (!m_windows.empty())
        close(m_windows.back().process);
}

void HelpProcessViewer::close(QProcess* process) {
    // waitForFinished can emit finished, which would call reap() in the middle of this function.
    // Disconnected, the process is reaped once, at the end.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(kCloseTimeoutMs)) {
            process->kill();
            process->waitForFinished(kCloseTimeoutMs);
        }
    }
    reap(process);
}

void HelpProcessViewer::reap(QProcess* process) {
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                    [process](const Window& w) { return w.process == process; });
    if (found == m_windows.end())
        return;
    m_windows.erase(found);
    // reap() can run inside the process's own finished signal, so the sender must outlive this
    // call.
    process->deleteLater();
}

} // namespace vesk
