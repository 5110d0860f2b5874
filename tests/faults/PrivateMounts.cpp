#include "PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>

namespace vesk::testing_support {

bool enterPrivateMounts() {
    static const bool entered = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return entered;
}

} // namespace vesk::testing_support
