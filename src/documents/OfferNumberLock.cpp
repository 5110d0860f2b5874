#include "OfferNumberLock.h"

#include <QDir>
#include <QLockFile>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<QLockFile> lockFor(const QString& folder, int number) {
    auto lock =
        std::make_unique<QLockFile>(QDir(folder).filePath(u".ponuda br %1.lock"_s.arg(number)));
    // An offer stays open for hours: only the death of its window frees the number.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

OfferNumberLock holdOfferNumber(const QString& folder, int number) {
    std::unique_ptr<QLockFile> lock = lockFor(folder, number);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return {std::move(lock)};
}

bool offerNumberHeld(const QString& folder, int number) {
    const std::unique_ptr<QLockFile> probe = lockFor(folder, number);
    if (probe->tryLock(0)) {
        probe->unlock();
        return false;
    }
    return probe->error() == QLockFile::LockFailedError;
}

} // namespace vesk
