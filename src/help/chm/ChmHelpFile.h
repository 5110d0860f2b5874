#pragma once

#include "ArchivePath.h"
#include "ChmArchive.h"
#include "ContextMap.h"
#include "Sitemap.h"
#include "SystemFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A help file as the viewer shows it: its title, code page, start page, context ids,
// contents and keyword index, and the objects its pages link to.
namespace vesk::chm {

enum class HelpFileError {
    None,
    Unreadable, // missing, unreadable or not an ITSF archive
    Malformed,  // an archive whose start page is missing or unreadable
};

// How the page to start at was found.
enum class StartKind {
    Default,        // no context id was asked for
    Context,        // the context id's topic, as the map names it
    ContextByTail,  // the context id's topic is another machine's path; its page by its tail
    ContextMissing, // the id is unknown, its map damaged or its page missing: the default page
};

struct StartPage {
    ArchiveTarget target;
    StartKind kind = StartKind::Default;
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

    // The page of a context id (see StartKind), or the default page for none.
    StartPage startPage(std::optional<quint32> contextId) const;

    // The contents sitemap named in "/#SYSTEM", else the only ".hhc" at the root, else
    // the titled topics of "/#TOPICS"; empty when the file has none of them.
    const QList<SitemapEntry>& contents() const { return m_contents; }

    // The keyword index sitemap named in "/#SYSTEM", else the only ".hhk" at the root.
    const QList<SitemapEntry>& index() const { return m_index; }

    // The archive's pages (".htm", ".html"), normalised, in archive order.
    QStringList pagePaths() const;

    std::optional<QByteArray> readObject(const QString& archivePath);
    bool contains(const QString& archivePath);

private:
    explicit ChmHelpFile(std::unique_ptr<ChmArchive> archive);

    void readMaps(const std::optional<SystemInfo>& system);
    QList<SitemapEntry> readSitemap(const QByteArray& named, QStringView suffix);
    void addListedFiles(const QStringList& paths);

    std::unique_ptr<ChmArchive> m_archive;
    QStringList m_files; // normalised archive paths of the ordinary files
    QString m_title;
    QByteArray m_encoding;
    ArchiveTarget m_defaultTarget;
    QByteArray m_ivb;
    QByteArray m_strings;
    QList<SitemapEntry> m_contents;
    QList<SitemapEntry> m_index;
};

} // namespace vesk::chm
