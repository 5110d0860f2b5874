#include "LateModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <curl/curl.h>

namespace vesk {

namespace {

using ListFolder = void (*)(const FtpListRequest*, const std::atomic<bool>*, FtpListResult*);
using OpenKeychain = SecretStore* (*)(const QString*);

// Resolves `entry` in the first folder that holds the module; loaded once, never unloaded.
QFunctionPointer resolveEntry(const char* module, const char* entry) {
    for (const QString& folder : moduleFolders()) {
        QLibrary library(QDir(folder).filePath(QString::fromLatin1(module)));
        if (library.load()) {
            if (QFunctionPointer found = library.resolve(entry)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

QStringList moduleFolders() {
    const QString executable = QCoreApplication::applicationDirPath();
    return {executable, QDir::cleanPath(executable + u'/' + QStringLiteral(VESK_MODULE_FOLDER))};
}

FtpLister moduleFtpLister() {
    return [](const FtpListRequest& request, const std::atomic<bool>* cancel) {
        static const auto kListFolder =
            reinterpret_cast<ListFolder>(resolveEntry(kFtpModule, "vesk_list_ftp_folder"));
        FtpListResult result;
        if (kListFolder == nullptr) {
            result.curlCode = CURLE_FAILED_INIT;
            result.detail = QStringLiteral("nema knjižnice %1 u %2")
                                .arg(QString::fromLatin1(kFtpModule),
                                     moduleFolders().join(QStringLiteral(", ")));
            return result;
        }
        kListFolder(&request, cancel, &result);
        return result;
    };
}

ModuleSecretStore::ModuleSecretStore(QString service)
    : m_service(std::move(service)) {}

ModuleSecretStore::~ModuleSecretStore() = default;

SecretStore* ModuleSecretStore::store() {
    if (!m_tried) {
        m_tried = true;
        if (const auto open = reinterpret_cast<OpenKeychain>(
                resolveEntry(kKeychainModule, "vesk_open_keychain"))) {
            m_store.reset(open(&m_service));
        }
    }
    return m_store.get();
}

SecretLookup ModuleSecretStore::read(const QString& key) {
    SecretStore* keyring = store();
    return keyring != nullptr ? keyring->read(key) : SecretLookup{};
}

bool ModuleSecretStore::write(const QString& key, const QString& secret) {
    SecretStore* keyring = store();
    return keyring != nullptr && keyring->write(key, secret);
}

void ModuleSecretStore::remove(const QString& key) {
    if (SecretStore* keyring = store()) {
        keyring->remove(key);
    }
}

} // namespace vesk
