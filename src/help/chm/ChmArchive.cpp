/*
 * Reads objects out of a help file through chmlib. Opening checks the file before chmlib sees it
 * and gives null on failure; the resulting archive owns the handle until it is destroyed. Lookups
 * turn the path into chmlib's form, resolve it to a unit, and then read by that unit. A path that
 * does not fit or is not found counts as absent.
 */
#include "ChmArchive.h"

#include "platform/ChmFileName.h"

#include <QFile>
#include <QFileInfo>
#include <chm_lib.h>
#include <cstring>

namespace vesk::chm {
namespace {

// A file shorter than four bytes fails too, as read then returns fewer bytes.
bool hasItsfSignature(const QString& filePath) {
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "ITSF";
}

// chmlib copies the path into a fixed buffer; a longer one cannot name an object.
std::optional<QByteArray> chmPath(const QString& archivePath) {
    QByteArray path = archivePath.toUtf8();
    // chmlib takes a C string, so an embedded zero would cut the path short and could name another
    // object.
    if (!path.startsWith('/') || path.size() > CHM_MAX_PATHLEN || path.contains('\0'))
        return std::nullopt;
    return path;
}

// Called by chm_enumerate for each object, with the list from filePaths as context. The length is
// bounded in case the path fills its buffer without a closing zero.
int collectPath(chmFile*, chmUnitInfo* unit, void* context) {
    const size_t length = strnlen(unit->path, CHM_MAX_PATHLEN + 1);
    static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path, qsizetype(length)));
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

// Takes over the handle, which the destructor closes.
ChmArchive::ChmArchive(chmFile* file, qint64 objectLimit)
    : m_file(file)
    , m_objectLimit(objectLimit) {}

ChmArchive::~ChmArchive() {
    chm_close(m_file);
}

std::unique_ptr<ChmArchive> ChmArchive::open(const QString& filePath, qint64 objectLimit) {
    const QFileInfo info(filePath);
    if (!info.isFile() || !info.isReadable() || !hasItsfSignature(filePath))
        return nullptr;
    chmFile* file = chm_open(chmOpenName(info.absoluteFilePath()).constData());
    if (!file)
        return nullptr;
    return std::unique_ptr<ChmArchive>(new ChmArchive(file, objectLimit));
}

bool ChmArchive::contains(const QString& archivePath) {
    const std::optional<QByteArray> path = chmPath(archivePath);
    chmUnitInfo unit{};
    return path && chm_resolve_object(m_file, path->constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmArchive::readObject(const QString& archivePath) {
    const std::optional<QByteArray> path = chmPath(archivePath);
    chmUnitInfo unit{};
    if (!path || chm_resolve_object(m_file, path->constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // The length comes from the file, so it is held to the limit before that much memory is
    // allocated.
    if (unit.length > quint64(m_objectLimit))
        return std::nullopt;
    QByteArray bytes(qsizetype(unit.length), Qt::Uninitialized);
    // An empty object is a success with no bytes, unlike the nullopt of a missing one.
    if (bytes.isEmpty())
        return bytes;
    const LONGINT64 read = chm_retrieve_object(
        m_file, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(unit.length));
    // A short read gives nothing, since the rest of the buffer is uninitialized.
    if (read != LONGINT64(unit.length))
        return std::nullopt;
    return bytes;
}

QStringList ChmArchive::filePaths() {
    QStringList paths;
    // Both flags are needed: one picks normal objects over the format's internal ones, the other
    // files over folders.
    chm_enumerate(m_file, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectPath, &paths);
    return paths;
}

} // namespace vesk::chm
