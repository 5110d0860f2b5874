#pragma once

#include "shell/FtpListing.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"
#include "shell/UpdateAnswer.h"
#include "shell/UpdatePassword.h"

#include <QObject>
#include <atomic>
#include <thread>

// "Ima li &dogradnja": asks the update server for its newest archive on a worker
// thread while the window keeps running. One check at a time; started() and
// finished() arrive on the thread that called start().
namespace vesk {

class UpdateCheck : public QObject {
    Q_OBJECT

public:
    UpdateCheck(const SettingsStore& settings, UpdatePassword& password, ProgramVersion running,
                QObject* parent = nullptr);
    // Abandons a running check and waits for its thread.
    ~UpdateCheck() override;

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
    void finishLater(const UpdateAnswer& answer);
    void complete(const FtpListResult& result);

    const SettingsStore& m_settings;
    UpdatePassword& m_password;
    ProgramVersion m_version;
    int m_connectTimeoutMs = 15000;
    int m_totalTimeoutMs = 60000;
    bool m_running = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
};

} // namespace vesk
