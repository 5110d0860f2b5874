#pragma once

#include "shell/FtpListing.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"
#include "shell/UpdateAnswer.h"
#include "shell/UpdatePassword.h"

#include <QObject>
#include <memory>

// "Ima li &dogradnja": asks the update server for its newest archive on a worker
// thread while the window keeps running. One check at a time; started() and
// finished() arrive on the thread that called start(). Closing the program never waits
// for the server: the worker is told to stop and left to end on its own.
namespace vesk {

class UpdateCheck : public QObject {
    Q_OBJECT

public:
    // `lister` does the exchange (listFtpFolder, or moduleFtpLister() in the program).
    UpdateCheck(const SettingsStore& settings, UpdatePassword& password, ProgramVersion running,
                FtpLister lister, QObject* parent = nullptr);
    // Abandons a running check at once; its worker ends by itself and reports to no one.
    ~UpdateCheck() override;
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    // Waits up to `limitMs` for the workers of abandoned checks to end, so that the process
    // does not exit while one is still inside the FTP library; true when none is left.
    static bool awaitAbandonedWorkers(int limitMs);

    // False, and nothing happens, while a check runs.
    bool start();
    bool isRunning() const { return m_running; }

    // For tests and slow lines; the defaults suit the maker's server.
    void setTimeouts(int connectMs, int totalMs);

signals:
    // Show lblWait and the busy pointer, slow the hover timer.
    void started();
    // Undo what started() did, then show updateAnswerBox(answer, ...).
    void finished(const vesk::UpdateAnswer& answer);

private:
    struct Worker; // what a check's thread shares with this object, which may go first

    void finishLater(const UpdateAnswer& answer);
    void complete(const FtpListResult& result);

    const SettingsStore& m_settings;
    UpdatePassword& m_password;
    ProgramVersion m_version;
    FtpLister m_lister;
    int m_connectTimeoutMs = 15000;
    int m_totalTimeoutMs = 60000;
    bool m_running = false;
    std::shared_ptr<Worker> m_worker;
};

} // namespace vesk
