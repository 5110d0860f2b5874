/*
 * Turns QtKeychain's asynchronous jobs into plain blocking calls. Each operation sets up its own
 * job, and runJob starts it and waits for the outcome.
 */
#include "KeychainSecretStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace vesk {
namespace {

QKeychain::Error runJob(QKeychain::Job& job) {
    // The callers keep their jobs on the stack, so a job must not delete itself when it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Connected before the start so that the finishing signal cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Clicks and keys are held back, so the user cannot start another action during the wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service)) {}

SecretLookup KeychainSecretStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    switch (runJob(job)) {
    case QKeychain::NoError:
        return {SecretStatus::Found, job.textData()};
    case QKeychain::EntryNotFound:
        return {SecretStatus::Missing, {}};
    // Other errors stay distinct from a missing entry, so a locked keyring is not taken for an
    // empty one.
    default:
        return {SecretStatus::Unavailable, {}};
    }
}

bool KeychainSecretStore::write(const QString& key, const QString& secret) {
    QKeychain::WritePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job) == QKeychain::NoError;
}

void KeychainSecretStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    runJob(job);
}

} // namespace vesk
