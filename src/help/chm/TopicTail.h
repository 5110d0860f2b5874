#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Topics that other compilers store as the path of the page on the machine that built
// the file ("/home/ana/pomoc/teme/prva.htm", "C:\Pomoc\teme\prva.htm"). The page is
// the archive file that shares the most trailing path components with the topic (at
// least its file name, case ignored); among equals, one whose every component matches,
// then the shortest, then the first in sorted order.
namespace vesk::chm {

// One of `archivePaths` (normalised archive paths; others are passed over), or nothing
// when none ends with the topic's file name.
std::optional<QString> archivePathByTail(QStringView topicPath, const QStringList& archivePaths);

} // namespace vesk::chm
