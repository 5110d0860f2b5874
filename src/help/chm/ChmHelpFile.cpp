#include "ChmHelpFile.h"

#include "LocaleCodePage.h"
#include "SystemFile.h"

#include <QStringDecoder>

namespace vesk::chm {
namespace {

bool isPage(const QString& path) {
    return path.endsWith(u".htm", Qt::CaseInsensitive) ||
           path.endsWith(u".html", Qt::CaseInsensitive);
}

} // namespace

ChmHelpFile::ChmHelpFile(std::unique_ptr<ChmArchive> archive)
    : m_archive(std::move(archive)) {}

std::unique_ptr<ChmHelpFile> ChmHelpFile::open(const QString& filePath, HelpFileError& error) {
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(filePath);
    if (!archive) {
        error = HelpFileError::Unreadable;
        return nullptr;
    }
    std::unique_ptr<ChmHelpFile> file(new ChmHelpFile(std::move(archive)));
    const std::optional<QByteArray> systemBytes = file->readObject(QStringLiteral("/#SYSTEM"));
    const std::optional<SystemInfo> system =
        systemBytes ? parseSystemFile(*systemBytes) : std::nullopt;
    file->m_encoding = codePageForLocale(system ? system->localeId : std::nullopt);
    if (system) {
        QStringDecoder decoder(file->m_encoding.constData());
        file->m_title = decoder.isValid() ? QString(decoder.decode(system->title))
                                          : QString::fromLatin1(system->title);
        const std::optional<ArchiveTarget> target = topicTarget(system->defaultTopic);
        if (target && file->contains(target->path))
            file->m_defaultTarget = *target;
    }
    if (file->m_defaultTarget.path.isEmpty()) {
        for (const QString& path : file->m_archive->filePaths()) {
            if (isPage(path) && normalizeArchivePath(path)) {
                file->m_defaultTarget = ArchiveTarget{*normalizeArchivePath(path), {}};
                break;
            }
        }
    }
    if (file->m_defaultTarget.path.isEmpty() || !file->readObject(file->m_defaultTarget.path)) {
        error = HelpFileError::Malformed;
        return nullptr;
    }
    file->m_ivb = file->readObject(QStringLiteral("/#IVB")).value_or(QByteArray());
    file->m_strings = file->readObject(QStringLiteral("/#STRINGS")).value_or(QByteArray());
    error = HelpFileError::None;
    return file;
}

ContextLookup ChmHelpFile::lookup(quint32 contextId) const {
    if (m_ivb.isEmpty())
        return ContextLookup{ContextError::UnknownId, {}};
    return lookupContext(m_ivb, m_strings, contextId);
}

ArchiveTarget ChmHelpFile::startTarget(std::optional<quint32> contextId) const {
    if (contextId) {
        const ContextLookup found = lookup(*contextId);
        if (found.found())
            return found.target;
    }
    return m_defaultTarget;
}

std::optional<QByteArray> ChmHelpFile::readObject(const QString& archivePath) {
    return m_archive->readObject(archivePath);
}

bool ChmHelpFile::contains(const QString& archivePath) {
    return m_archive->contains(archivePath);
}

} // namespace vesk::chm
