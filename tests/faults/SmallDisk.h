#pragma once

#include <QString>

// A disk of `bytes` (a tmpfs) mounted on an empty folder while it lives, which can be filled
// to the last block so that every further write fails with ENOSPC. Mounting needs root and a
// system that allows it; where it does not, `mounted()` is false and the caller skips.
namespace vesk::testing_support {

class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Takes all the space left with a file in the disk's top folder; true when none is left.
    bool fill();
    // Gives that space back.
    void release();

private:
    QString fillerPath() const;

    QString m_folder;
    bool m_mounted = false;
};

} // namespace vesk::testing_support
