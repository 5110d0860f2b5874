/*
 * Runs one update check at a time, with the network exchange on a thread of its own. start()
 * collects the settings and the password on the caller's thread, then a detached thread calls the
 * lister and posts the result back, where complete() turns it into an answer and emits finished().
 * The Worker shared by both sides carries the cancel flag and the link to the owner, so the object
 * may be destroyed while the exchange still runs. A count for the whole process lets the program
 * wait for such threads before it ends.
 */
#include "UpdateCheck.h"

#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vesk {

namespace {

// The workers still running, abandoned or not; never destroyed, as a worker may end during exit.
struct RunningWorkers {
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;
};

RunningWorkers& runningWorkers() {
    static auto* const kWorkers = new RunningWorkers;
    return *kWorkers;
}

} // namespace

struct UpdateCheck::Worker {
    // Set by the destructor while the lister may be reading it without the lock, hence atomic.
    std::atomic<bool> cancel{false};
    // Guards owner: the thread holds it from testing the pointer until the result is posted, so
    // the owner cannot go in between.
    std::mutex lock;
    UpdateCheck* owner = nullptr; // null once the check is abandoned
};

UpdateCheck::UpdateCheck(const SettingsStore& settings, UpdatePassword& password,
                         ProgramVersion running, FtpLister lister, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_password(password)
    , m_version(running)
    , m_lister(std::move(lister)) {}

UpdateCheck::~UpdateCheck() {
    if (m_worker) {
        // Waits at most for a thread that is just posting its result, not for the exchange itself.
        const std::lock_guard<std::mutex> hold(m_worker->lock);
        m_worker->owner = nullptr;
        m_worker->cancel = true;
    }
}

void UpdateCheck::setTimeouts(int connectMs, int totalMs) {
    m_connectTimeoutMs = connectMs;
    m_totalTimeoutMs = totalMs;
}

bool UpdateCheck::start() {
    if (m_running) {
        return false;
    }
    // Set before started() is emitted and the password is asked for, so a second start() made
    // during either is refused.
    m_running = true;
    emit started();

    FtpListRequest request;
    request.host = m_settings.updateHost();
    request.user = m_settings.updateUser();
    if (request.host.isEmpty() || request.user.isEmpty()) {
        finishLater(notConfiguredAnswer(m_settings.location()));
        return true;
    }
    const std::optional<QString> password = m_password.obtain(request.user, request.host);
    if (!password) {
        finishLater({UpdateOutcome::Cancelled, {}, 0, {}});
        return true;
    }
    request.password = *password;
    request.allowPlain = m_settings.updateAllowPlainFtp();
    request.caFile = m_settings.updateCaFile();
    request.connectTimeoutMs = m_connectTimeoutMs;
    request.totalTimeoutMs = m_totalTimeoutMs;

    m_worker = std::make_shared<Worker>();
    m_worker->owner = this;
    {
        // Counted before the thread exists; counting inside it would let awaitAbandonedWorkers()
        // see zero while a worker is about to begin.
        const std::lock_guard<std::mutex> hold(runningWorkers().lock);
        ++runningWorkers().count;
    }
    // The thread gets copies and a share of the Worker, never this, which may be gone before the
    // lister returns.
    std::thread([worker = m_worker, lister = m_lister, request] {
        const FtpListResult result = lister(request, &worker->cancel);
        {
            const std::lock_guard<std::mutex> hold(worker->lock);
            if (UpdateCheck* owner = worker->owner) {
                // Posted to the owner: dropped by Qt should the owner go before it runs.
                QMetaObject::invokeMethod(
                    owner, [owner, result] { owner->complete(result); }, Qt::QueuedConnection);
            }
        }
        RunningWorkers& running = runningWorkers();
        const std::lock_guard<std::mutex> hold(running.lock);
        --running.count;
        running.ended.notify_all();
    }).detach();
    return true;
}

bool UpdateCheck::awaitAbandonedWorkers(int limitMs) {
    RunningWorkers& running = runningWorkers();
    std::unique_lock<std::mutex> hold(running.lock);
    // True at once when nothing runs, false when the limit passes first. It waits for all counted
    // workers, including one whose check still has its owner.
    return running.ended.wait_for(hold, std::chrono::milliseconds(limitMs),
                                  [&running] { return running.count == 0; });
}

void UpdateCheck::finishLater(const UpdateAnswer& answer) {
    // Queued rather than emitted directly, so start() has returned true before finished() arrives,
    // as it does when a thread does the work.
    QMetaObject::invokeMethod(
        this,
        [this, answer] {
            m_running = false;
            emit finished(answer);
        },
        Qt::QueuedConnection);
}

void UpdateCheck::complete(const FtpListResult& result) {
    m_worker.reset();
    const UpdateAnswer answer = answerFromListing(result, m_version);
    // The password is dropped after a refused log-in, so that the next check does not simply
    // repeat the wrong one; other failures leave it alone.
    if (answer.outcome == UpdateOutcome::Failed && answer.errorNumber == kErrorLoginDenied) {
        m_password.forget();
    }
    // Cleared before the signal, so a slot connected to finished() can call start() again.
    m_running = false;
    emit finished(answer);
}

} // namespace vesk
