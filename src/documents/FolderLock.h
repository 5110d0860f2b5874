#pragma once

#include <QLockFile>
#include <QString>

// Held while a document in a folder is numbered and written, so that two Vesk windows never
// pick the same number or write the same file at once. The lock is a hidden file in the
// folder; a lock left by a program that died is taken over.
namespace vesk {

class FolderLock {
public:
    enum class State {
        Held,        // this window holds the folder
        Busy,        // another window held it for longer than the wait
        Unavailable, // no lock can be made there (a read-only folder); writing will say why
    };

    explicit FolderLock(const QString& folder);

    State acquire(int waitMilliseconds = kWaitMilliseconds);

    static constexpr int kWaitMilliseconds = 3000;

private:
    QLockFile m_lock;
};

} // namespace vesk
