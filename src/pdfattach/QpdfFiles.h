#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// qpdf behind a plain interface: qpdf 11.3's headers do not build as C++20 with clang 14
// (JSON.hh destroys a vector of an incomplete type), so only QpdfFiles.cpp includes them and is
// compiled as C++17. The programs take these functions from the module vesk-qpdf instead
// (shell/LateQpdf.cpp), the tests from QpdfFiles.cpp linked in: CMakeLists.txt chooses.
namespace vesk::qpdf_files {

struct NamedFile {
    std::string name; // UTF-8
    std::string description;
    std::string bytes;
};

// The PDF with the files attached; none when it cannot be read or written.
std::optional<std::string> attach(const std::string& pdf, const std::vector<NamedFile>& files);

// Unavailable: the program's module vesk-qpdf could not be loaded.
enum class Outcome { Read, Unreadable, TooLarge, Unavailable };

// The attached files `wanted(name)` accepts, decoded up to `limit` bytes each.
Outcome read(const std::string& pdf, const std::function<bool(const std::string&)>& wanted,
             std::size_t limit, std::vector<NamedFile>& files);

} // namespace vesk::qpdf_files
