/*
 * Loads the FTP and keyring code from separate libraries at first use, so the program can run
 * without them. Both go through resolveModuleEntry, which looks up a named entry function, and
 * both remember the outcome of that one search. When a module is absent, the FTP side returns an
 * error result and the keyring side answers as if it held nothing usable.
 */
#include "LateModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace vesk {

namespace {

using ListFolder = void (*)(const FtpListRequest*, const std::atomic<bool>*, FtpListResult*);
using OpenKeychain = SecretStore* (*)(const QString*);

} // namespace

// Tries the folders in order. A library that loads but lacks the entry does not end the search.
// The returned pointer outlives the local QLibrary, whose destructor does not unload the library.
QFunctionPointer resolveModuleEntry(const char* module, const char* entry,
                                    const QStringList& folders) {
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QString::fromLatin1(module)));
        if (library.load()) {
            if (QFunctionPointer found = library.resolve(entry)) {
                return found;
            }
        }
    }
    return nullptr;
}

QStringList moduleFolders() {
    const QString executable = QCoreApplication::applicationDirPath();
    return {executable, QDir::cleanPath(executable + u'/' + QStringLiteral(VESK_MODULE_FOLDER))};
}

FtpLister moduleFtpLister(QStringList folders) {
    // Resolved at the first check, on its worker thread, and kept for the later ones.
    auto resolved = std::make_shared<std::once_flag>();
    // Shared because std::function needs a copyable callable and a once_flag cannot be copied;
    // copies of the lister thus use one search.
    auto listFolder = std::make_shared<ListFolder>(nullptr);
    return [folders = std::move(folders), resolved, listFolder](const FtpListRequest& request,
                                                                const std::atomic<bool>* cancel) {
        // Calls from several threads wait for the first search. A failed one is kept too, as a
        // null pointer, and is not repeated.
        std::call_once(*resolved, [&] {
            *listFolder = reinterpret_cast<ListFolder>(
                resolveModuleEntry(kFtpModule, "veskListFtpFolder", folders));
        });
        FtpListResult result;
        if (*listFolder == nullptr) {
            result.curlCode = CURLE_FAILED_INIT;
            result.detail =
                QStringLiteral("nema knjižnice %1 u %2")
                    .arg(QString::fromLatin1(kFtpModule), folders.join(QStringLiteral(", ")));
            return result;
        }
        (*listFolder)(&request, cancel, &result);
        return result;
    };
}

ModuleSecretStore::ModuleSecretStore(QString service)
    : m_service(std::move(service)) {}

ModuleSecretStore::~ModuleSecretStore() = default;

SecretStore* ModuleSecretStore::store() {
    if (!m_tried) {
        // Set before the attempt, so a missing module is searched for only once per object.
        m_tried = true;
        if (const auto open = reinterpret_cast<OpenKeychain>(
                resolveModuleEntry(kKeychainModule, "veskOpenKeychain", moduleFolders()))) {
            // The store created by the module is owned here from now on.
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
