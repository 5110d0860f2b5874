#pragma once

#include "shell/FtpListing.h"
#include "shell/SecretStore.h"

#include <QString>
#include <QStringList>
#include <memory>

// The parts of the program that only a menu uses, in libraries of their own that are loaded
// at their first use: the FTP exchange (libcurl), the system keyring (QtKeychain) and the
// curves' window (Qt Charts, see gui/chart/CurveModuleLoader.h). The window starts without
// them. Looked for only in the folders of ModuleFolders.h.
namespace vesk {

inline constexpr auto kFtpModule = "vesk-ftp";
inline constexpr auto kKeychainModule = "vesk-keychain";

// The folders a module is looked for in, first to last.
QStringList moduleFolders();

// `entry` of the module in the first of `folders` that holds one that may be loaded, else null
// and, into `failure`, where it was looked for and why nothing was taken; a module once loaded
// stays loaded.
QFunctionPointer resolveModuleEntry(const char* module, const char* entry,
                                    const QStringList& folders, QString* failure = nullptr);

// Lists with the FTP module found in `folders`; a module that cannot be loaded gives a failed
// listing that says which file is missing.
FtpLister moduleFtpLister(QStringList folders = moduleFolders());

// The keyring of the keychain module, opened at its first use; without the module every read
// finds the keyring unavailable and nothing is kept.
class ModuleSecretStore final : public SecretStore {
public:
    explicit ModuleSecretStore(QString service);
    ~ModuleSecretStore() override;
    ModuleSecretStore(const ModuleSecretStore&) = delete;
    ModuleSecretStore& operator=(const ModuleSecretStore&) = delete;

    SecretLookup read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    SecretStore* store();

    QString m_service;
    bool m_tried = false;
    std::unique_ptr<SecretStore> m_store;
};

} // namespace vesk
