#pragma once

#include "ArchivePath.h"
#include "ChmArchive.h"
#include "ContextMap.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// A help file as the viewer shows it: its title, code page, start page and
// context ids, and the objects its pages link to.
namespace vesk::chm {

enum class HelpFileError {
    None,
    Unreadable, // missing, unreadable or not an ITSF archive
    Malformed,  // an archive whose start page is missing or unreadable
};

class ChmHelpFile {
public:
    static std::unique_ptr<ChmHelpFile> open(const QString& filePath, HelpFileError& error);

    QString title() const { return m_title; }
    QByteArray encoding() const { return m_encoding; }

    // The "Default topic" of "/#SYSTEM"; the first page in the archive when that
    // is missing, unsafe or names no object.
    ArchiveTarget defaultTarget() const { return m_defaultTarget; }

    // The topic of a context id through "/#IVB" and "/#STRINGS".
    ContextLookup lookup(quint32 contextId) const;

    // The page of a context id, or the default page for none, an unknown id or
    // a damaged map.
    ArchiveTarget startTarget(std::optional<quint32> contextId) const;

    std::optional<QByteArray> readObject(const QString& archivePath);
    bool contains(const QString& archivePath);

private:
    explicit ChmHelpFile(std::unique_ptr<ChmArchive> archive);

    std::unique_ptr<ChmArchive> m_archive;
    QString m_title;
    QByteArray m_encoding;
    ArchiveTarget m_defaultTarget;
    QByteArray m_ivb;
    QByteArray m_strings;
};

} // namespace vesk::chm
