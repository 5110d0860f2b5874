/*
 * Looks up entry functions in separately loaded libraries and wraps them in the program's own
 * types: a callable for FTP listings and a secret store for the keyring. Both do the lookup at
 * first use and keep its outcome, a failure included, so a module installed later is found only by
 * a new lister or store.
 */
#include "LateModules.h"

#include "ModuleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

using ListFolder = void (*)(const FtpListRequest*, const std::atomic<bool>*, FtpListResult*);
using OpenKeychain = SecretStore* (*)(const QString*);

} // namespace

QFunctionPointer resolveModuleEntry(const char* module, const char* entry,
                                    const QStringList& folders, QString* failure) {
    // A library loaded stays loaded: the QLibrary that goes does not unload it.
    const LoadedModule loaded = loadModule(QString::fromLatin1(module), folders);
    QFunctionPointer found = loaded.library ? loaded.library->resolve(entry) : nullptr;
    if (found == nullptr && failure != nullptr) {
        *failure = loaded.library ? u"modul %1 nema ulaza %2"_s.arg(QString::fromLatin1(module),
                                                                    QString::fromLatin1(entry))
                                  : loaded.failure;
    }
    return found;
}

QStringList moduleFolders() {
    return moduleFolders(QCoreApplication::applicationDirPath());
}

FtpLister moduleFtpLister(QStringList folders) {
    // Resolved at the first check, on its worker thread, and kept for the later ones.
    auto resolved = std::make_shared<std::once_flag>();
    // Shared pointers, because copying a std::function copies its callable: the copies then use
    // one flag and one looked-up entry.
    auto listFolder = std::make_shared<ListFolder>(nullptr);
    auto missing = std::make_shared<QString>();
    return [folders = std::move(folders), resolved, listFolder,
            missing](const FtpListRequest& request, const std::atomic<bool>* cancel) {
        // Simultaneous first calls wait here until one of them has finished the lookup. The cast
        // is unchecked, so ListFolder must match the module's function exactly.
        std::call_once(*resolved, [&] {
            *listFolder = reinterpret_cast<ListFolder>(
                resolveModuleEntry(kFtpModule, "veskListFtpFolder", folders, missing.get()));
        });
        FtpListResult result;
        if (*listFolder == nullptr) {
            // A code other than 0 is needed, since 0 would mean that an empty listing arrived.
            result.curlCode = CURLE_FAILED_INIT;
            result.detail = *missing;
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
        // Set before the lookup, so a missing module costs one search and later calls get null at
        // once.
        m_tried = true;
        if (const auto open = reinterpret_cast<OpenKeychain>(
                resolveModuleEntry(kKeychainModule, "veskOpenKeychain", moduleFolders()))) {
            // m_store owns the object the module made and deletes it; the code for that is still
            // there because the library stays loaded.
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
