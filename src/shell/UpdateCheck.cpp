#include "UpdateCheck.h"

#include <QMetaObject>

namespace vesk {

UpdateCheck::UpdateCheck(const SettingsStore& settings, UpdatePassword& password,
                         ProgramVersion running, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_password(password)
    , m_version(running) {}

UpdateCheck::~UpdateCheck() {
    m_cancel = true;
    if (m_worker.joinable()) {
        m_worker.join();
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

    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_cancel = false;
    m_worker = std::thread([this, request] {
        const FtpListResult result = listFtpFolder(request, &m_cancel);
        QMetaObject::invokeMethod(
            this, [this, result] { complete(result); }, Qt::QueuedConnection);
    });
    return true;
}

void UpdateCheck::finishLater(const UpdateAnswer& answer) {
    QMetaObject::invokeMethod(
        this,
        [this, answer] {
            m_running = false;
            emit finished(answer);
        },
        Qt::QueuedConnection);
}

void UpdateCheck::complete(const FtpListResult& result) {
    m_worker.join();
    const UpdateAnswer answer = answerFromListing(result, m_version);
    if (answer.outcome == UpdateOutcome::Failed && answer.errorNumber == kErrorLoginDenied) {
        m_password.forget();
    }
    m_running = false;
    emit finished(answer);
}

} // namespace vesk
