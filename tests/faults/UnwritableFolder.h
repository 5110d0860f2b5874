#pragma once

#include "FileFixtures.h"

#include <QFileDevice>
#include <QString>
#include <optional>
#include <sys/types.h>

// A folder nobody may write into, while it lives: read-only by its rights (or immutable, for
// root); else, for root, mounted read-only over itself; else, for root where neither is
// allowed (a container), this process runs as "nobody" meanwhile, with the folder and its
// files readable to all. When none of it can be had, `holds()` is false and the caller skips.
namespace vesk::testing_support {

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool holds() const { return m_holds; }

private:
    bool mountReadOnly();
    bool runAsNobody();

    QString m_path;
    std::optional<ReadOnlyFolder> m_readOnly;
    bool m_mounted = false;
    bool m_asNobody = false;
    QFileDevice::Permissions m_parentPermissions;
    bool m_holds = false;
};

} // namespace vesk::testing_support
