// For bench/startup.sh: starts the program's window as the program does and prints, at its
// first paint, the wall clock in nanoseconds ("painted-at"); then prices a building design and
// prints the resident memory now and at its peak, in kilobytes, and ends. With
// --close-at-paint it closes the window at its first paint, as a user would, and prints the
// wall clock at the close ("closed-at") and at the end of main ("ended-at"); the process's
// end, seen from outside, shows what closing costs.
#include "WindowDriver.h"
#include "gui/platform/ApplicationSetup.h"
#include "gui/window/MainWindow.h"
#include "gui/window/ProgramWindow.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>

using namespace vesk;
namespace drive = vesk::window_driver;

namespace {

long long wallNanoseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* closeAtPaint)
        : m_close(closeAtPaint) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            std::printf("painted-at %lld\n", wallNanoseconds());
            if (m_close != nullptr) {
                QTimer::singleShot(0, m_close, [this] {
                    std::printf("closed-at %lld\n", wallNanoseconds());
                    m_close->close();
                });
            } else {
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_close;
    bool m_seen = false;
};

// "VmRSS:     51234 kB" -> 51234
long statusKilobytes(const QByteArray& status, const QByteArray& key) {
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    prepareApplication(application);
    SettingsStore settings;
    ProgramWindow program(settings, ProgramFolder::locate().path());
    MainWindow& window = program.window();
    const QStringList arguments = QCoreApplication::arguments();
    const bool closing = arguments.contains(QStringLiteral("--close-at-paint"));
    FirstPaint firstPaint(closing ? &window : nullptr);
    window.installEventFilter(&firstPaint);
    window.show();
    const int exitCode = QApplication::exec();
    if (closing) {
        std::printf("ended-at %lld\n", wallNanoseconds());
        std::fflush(stdout);
        return exitCode;
    }

    drive::settle(100);
    drive::chooseMenuItem(window, QStringLiteral("mnuAvisoko"));
    drive::typeInto(window, QStringLiteral("txtPV"), QStringLiteral("1500000"));
    drive::click(window, QStringLiteral("optK_1"));
    drive::click(window, QStringLiteral("lblOdabir"));
    drive::settle(100);

    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray text = status.readAll();
        std::printf("rss-kb %ld\npeak-rss-kb %ld\n", statusKilobytes(text, "VmRSS:"),
                    statusKilobytes(text, "VmHWM:"));
    }
    std::fflush(stdout);
    return 0;
}
