#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// "/#SYSTEM" of a compiled help file: a version word, then entries
// {16-bit code, 16-bit length, data}.
namespace vesk::chm {

struct SystemInfo {
    QByteArray contentsFile;         // code 0, the contents sitemap (".hhc"); empty when absent
    QByteArray indexFile;            // code 1, the keyword index sitemap (".hhk")
    QByteArray defaultTopic;         // code 2, up to its NUL; empty when absent
    QByteArray title;                // code 3, in the file's code page
    std::optional<quint32> localeId; // code 4, its first word (a Windows LCID)
};

// Nothing when the version word is missing or an entry reaches past the end.
std::optional<SystemInfo> parseSystemFile(QByteArrayView bytes);

} // namespace vesk::chm
