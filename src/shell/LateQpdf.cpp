// qpdf_files for the programs (pdfattach/CMakeLists.txt): qpdf's work is done by the module
// vesk-qpdf, loaded at the first attachment read or written and kept to the end.
#include "LateModules.h"
#include "QpdfLoader.h"

namespace vesk::qpdf_files {

namespace {

const QpdfModuleEntries& moduleEntries() {
    static const QpdfModuleEntries kEntries = loadQpdfModule(moduleFolders());
    return kEntries;
}

} // namespace

std::optional<std::string> attach(const std::string& pdf, const std::vector<NamedFile>& files) {
    const AttachEntry entry = moduleEntries().attach;
    std::string written;
    if (entry == nullptr || !entry(&pdf, &files, &written)) {
        return std::nullopt;
    }
    return written;
}

Outcome read(const std::string& pdf, const std::function<bool(const std::string&)>& wanted,
             std::size_t limit, std::vector<NamedFile>& files) {
    files.clear();
    const ReadEntry entry = moduleEntries().read;
    return entry != nullptr ? entry(&pdf, &wanted, limit, &files) : Outcome::Unavailable;
}

} // namespace vesk::qpdf_files
