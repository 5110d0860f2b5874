/*
 * Unshares the mount namespace once and marks every mount private, so that none propagates back;
 * later calls return the stored result.
 */
#include "PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>

namespace vesk::testing_support {

bool enterPrivateMounts() {
    static const bool kEntered = ::unshare(CLONE_NEWNS) == 0 &&
                                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return kEntered;
}

} // namespace vesk::testing_support
