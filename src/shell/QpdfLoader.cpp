/*
 * Resolves the module's two entry points by name in the given folders and hands them out only as a
 * pair.
 */
#include "QpdfLoader.h"

#include "LateModules.h"

namespace vesk {

QpdfModuleEntries loadQpdfModule(const QStringList& folders) {
    QpdfModuleEntries entries;
    entries.attach = reinterpret_cast<qpdf_files::AttachEntry>(resolveModuleEntry(
        qpdf_files::kModule, qpdf_files::kAttachEntry, folders, &entries.failure));
    entries.read = reinterpret_cast<qpdf_files::ReadEntry>(
        resolveModuleEntry(qpdf_files::kModule, qpdf_files::kReadEntry, folders, &entries.failure));
    // One entry without the other counts as none, so a caller may test either pointer.
    if (entries.attach == nullptr || entries.read == nullptr) {
        entries.attach = nullptr;
        entries.read = nullptr;
    }
    return entries;
}

} // namespace vesk
