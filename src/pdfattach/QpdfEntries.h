#pragma once

#include "QpdfFiles.h"

// The module vesk-qpdf (QpdfModule.cpp): qpdf_files' two functions under C names, for the
// programs that load qpdf at its first use (shell/QpdfLoader.h) instead of at their start.
namespace vesk::qpdf_files {

inline constexpr auto kModule = "vesk-qpdf";
inline constexpr auto kAttachEntry = "veskQpdfAttach";
inline constexpr auto kReadEntry = "veskQpdfRead";

// attach(): false when the document cannot be read or written, else `written` holds it.
using AttachEntry = bool (*)(const std::string* pdf, const std::vector<NamedFile>* files,
                             std::string* written);
using ReadEntry = Outcome (*)(const std::string* pdf,
                              const std::function<bool(const std::string&)>* wanted,
                              std::size_t limit, std::vector<NamedFile>* files);

} // namespace vesk::qpdf_files
