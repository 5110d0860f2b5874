#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct chmFile;

// A compiled help file opened with chmlib. chmlib can crash on a damaged file,
// so only the vesk-help process ever opens one, never the calculator.
namespace vesk::chm {

class ChmArchive {
public:
    static constexpr qint64 kDefaultObjectLimit = qint64{16} * 1024 * 1024; // bytes

    // Nothing when the file is missing, unreadable or not an ITSF archive.
    static std::unique_ptr<ChmArchive> open(const QString& filePath,
                                            qint64 objectLimit = kDefaultObjectLimit);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // Whether an object exists at an absolute archive path (case is ignored).
    bool contains(const QString& archivePath);

    // The object at an absolute archive path ("/#SYSTEM", "/page.htm"); nothing
    // when it is missing, larger than the object limit or not readable whole.
    std::optional<QByteArray> readObject(const QString& archivePath);

    // The archive's ordinary files (pages, pictures), in archive order.
    QStringList filePaths();

private:
    ChmArchive(chmFile* file, qint64 objectLimit);

    chmFile* m_file;
    qint64 m_objectLimit;
};

} // namespace vesk::chm
