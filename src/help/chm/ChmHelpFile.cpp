/*
 * Opens a help archive and gathers up front what the viewer asks for later: code page, title,
 * start page, contents, index and the context-id tables. open() settles the code page first,
 * because the title, the topics table and the sitemaps are decoded with it, and lets readMaps()
 * complete the file list before a fallback start page is picked from it. Afterwards lookup() and
 * startPage() work from the stored tables and m_files alone, while readObject() and contains() go
 * to the archive.
 */
#include "ChmHelpFile.h"

#include "LocaleCodePage.h"
#include "PageText.h"
#include "SystemFile.h"
#include "TopicTail.h"
#include "TopicsTable.h"

#include <QSet>

namespace vesk::chm {
namespace {

bool isPage(const QString& path) {
    return path.endsWith(u".htm", Qt::CaseInsensitive) ||
           path.endsWith(u".html", Qt::CaseInsensitive);
}

} // namespace

ChmHelpFile::ChmHelpFile(std::unique_ptr<ChmArchive> archive)
    : m_archive(std::move(archive)) {
    // A name that normalizeArchivePath() rejects is left out of the list instead of failing the
    // whole file.
    for (const QString& path : m_archive->filePaths()) {
        if (const std::optional<QString> normalised = normalizeArchivePath(path))
            m_files.append(*normalised);
    }
}

std::unique_ptr<ChmHelpFile> ChmHelpFile::open(const QString& filePath, HelpFileError& error) {
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(filePath);
    if (!archive) {
        error = HelpFileError::Unreadable;
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<ChmHelpFile> file(new ChmHelpFile(std::move(archive)));
    const std::optional<QByteArray> systemBytes = file->readObject(QStringLiteral("/#SYSTEM"));
    const std::optional<SystemInfo> system =
        systemBytes ? parseSystemFile(*systemBytes) : std::nullopt;
    // A missing or unparsable "/#SYSTEM" is not fatal: the locale is then unknown and
    // codePageForLocale() picks its default. This must come before the title and readMaps(), which
    // decode with m_encoding.
    file->m_encoding = codePageForLocale(system ? system->localeId : std::nullopt);
    if (system) {
        file->m_title = decodeUndeclared(system->title, file->m_encoding);
        const std::optional<ArchiveTarget> target = topicTarget(system->defaultTopic);
        if (target && file->contains(target->path))
            file->m_defaultTarget = *target;
    }
    file->m_ivb = file->readObject(QStringLiteral("/#IVB")).value_or(QByteArray());
    file->m_strings = file->readObject(QStringLiteral("/#STRINGS")).value_or(QByteArray());
    // Runs before the fallback below, because it can add pages to m_files that the archive listing
    // left out.
    file->readMaps(system);
    if (file->m_defaultTarget.path.isEmpty()) {
        const QStringList pages = file->pagePaths();
        if (!pages.isEmpty())
            file->m_defaultTarget = ArchiveTarget{pages.front(), {}};
    }
    // The start page is read whole, which proves more than contains(): an object above the size
    // limit exists but cannot be shown. An archive without any page ends here too, its path still
    // empty.
    if (file->m_defaultTarget.path.isEmpty() || !file->readObject(file->m_defaultTarget.path)) {
        error = HelpFileError::Malformed;
        return nullptr;
    }
    error = HelpFileError::None;
    return file;
}

// Needs m_encoding, m_strings and the first file list to be set already; fills m_contents and
// m_index and extends m_files.
void ChmHelpFile::readMaps(const std::optional<SystemInfo>& system) {
    const QByteArray topics = readObject(QStringLiteral("/#TOPICS")).value_or(QByteArray());
    const QByteArray urlTable = readObject(QStringLiteral("/#URLTBL")).value_or(QByteArray());
    const QByteArray urlStrings = readObject(QStringLiteral("/#URLSTR")).value_or(QByteArray());
    const TopicsObjects table{topics, urlTable, urlStrings, m_strings};
    // chmlib's listing of a large archive can stop early (seen on chmcmd's files), so the
    // pages the topics table and the sitemaps name are added when the archive has them.
    addListedFiles(topicTablePaths(table, m_encoding));
    m_contents = readSitemap(system ? system->contentsFile : QByteArray(), u".hhc");
    if (m_contents.isEmpty())
        m_contents = parseTopicsTable(table, m_encoding);
    m_index = readSitemap(system ? system->indexFile : QByteArray(), u".hhk");
    // Pages that only a sitemap links to join the file list here, so that pagePaths() and the
    // context lookups by path can find them.
    for (const QList<SitemapEntry>* map : {&m_contents, &m_index}) {
        QStringList linked;
        for (const SitemapEntry& entry : *map) {
            for (const SitemapTopic& topic : entry.topics)
                linked.append(topic.target.path);
        }
        addListedFiles(linked);
    }
}

void ChmHelpFile::addListedFiles(const QStringList& paths) {
    // Paths are compared case-folded, so "/Page.htm" and "/page.htm" count as one file and the
    // spelling met first stays in the list. Inserting each added path also stops duplicates within
    // the given paths.
    QSet<QString> known;
    for (const QString& file : m_files)
        known.insert(file.toCaseFolded());
    for (const QString& path : paths) {
        if (!known.contains(path.toCaseFolded()) && contains(path)) {
            known.insert(path.toCaseFolded());
            m_files.append(path);
        }
    }
}

QList<SitemapEntry> ChmHelpFile::readSitemap(const QByteArray& named, QStringView suffix) {
    QString path;
    if (const std::optional<ArchiveTarget> target = topicTarget(named))
        path = target->path;
    // The named sitemap wins only if the archive has it; a wrong name is treated like a missing
    // one.
    if (path.isEmpty() || !contains(path)) {
        QStringList atRoot;
        for (const QString& file : m_files) {
            // A normalised root path has a single slash: "/toc.hhc" has one and qualifies,
            // "/sub/toc.hhc" has two and does not.
            if (file.endsWith(suffix, Qt::CaseInsensitive) && file.count(u'/') == 1)
                atRoot.append(file);
        }
        // With two or more candidates there is no telling which one is meant, so none is taken and
        // the result is empty.
        path = atRoot.size() == 1 ? atRoot.front() : QString();
    }
    const std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : readObject(path);
    return bytes ? parseSitemap(decodePage(*bytes, m_encoding)) : QList<SitemapEntry>();
}

ContextLookup ChmHelpFile::lookup(quint32 contextId) const {
    if (m_ivb.isEmpty())
        return ContextLookup{ContextError::UnknownId, {}};
    return lookupContext(m_ivb, m_strings, contextId);
}

// Tries the topic first as an exact path, then by its tail, and falls back to the default page
// with a kind that tells the caller why.
StartPage ChmHelpFile::startPage(std::optional<quint32> contextId) const {
    if (!contextId)
        return StartPage{m_defaultTarget, StartKind::Default};
    const auto missing = [this] { return StartPage{m_defaultTarget, StartKind::ContextMissing}; };
    if (m_ivb.isEmpty())
        return missing();
    const ContextTopic found = contextTopic(m_ivb, m_strings, *contextId);
    if (found.error != ContextError::None)
        return missing();
    const std::optional<ArchiveTarget> exact = topicTarget(found.topic);
    // The topic's path must be in m_files; one that is not listed goes on to the search by tail.
    if (exact && m_files.contains(exact->path, Qt::CaseInsensitive))
        return StartPage{*exact, StartKind::Context};
    // The raw topic is split by hand, since topicTarget() may have refused it: "dir\page.htm#top"
    // gives "dir\page.htm" for the tail search and "top" for the fragment.
    const QString topic = decodeUndeclared(found.topic, m_encoding);
    const qsizetype hash = topic.indexOf(u'#');
    const std::optional<QString> path =
        archivePathByTail(hash < 0 ? topic : topic.left(hash), m_files);
    if (!path)
        return missing();
    return StartPage{ArchiveTarget{*path, hash < 0 ? QString() : topic.mid(hash + 1)},
                     StartKind::ContextByTail};
}

QStringList ChmHelpFile::pagePaths() const {
    QStringList pages;
    for (const QString& path : m_files) {
        if (isPage(path))
            pages.append(path);
    }
    return pages;
}

std::optional<QByteArray> ChmHelpFile::readObject(const QString& archivePath) {
    return m_archive->readObject(archivePath);
}

bool ChmHelpFile::contains(const QString& archivePath) {
    return m_archive->contains(archivePath);
}

} // namespace vesk::chm
