// qpdf as a module (QpdfEntries.h): a program that reads or writes no attachment never loads
// qpdf, nor GnuTLS and libjpeg with it.
#include "QpdfEntries.h"

#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT bool veskQpdfAttach(const std::string* pdf,
                                  const std::vector<vesk::qpdf_files::NamedFile>* files,
                                  std::string* written) {
    std::optional<std::string> attached = vesk::qpdf_files::attach(*pdf, *files);
    if (!attached) {
        return false;
    }
    *written = std::move(*attached);
    return true;
}

Q_DECL_EXPORT vesk::qpdf_files::Outcome
veskQpdfRead(const std::string* pdf, const std::function<bool(const std::string&)>* wanted,
             std::size_t limit, std::vector<vesk::qpdf_files::NamedFile>* files) {
    return vesk::qpdf_files::read(*pdf, *wanted, limit, *files);
}
}
