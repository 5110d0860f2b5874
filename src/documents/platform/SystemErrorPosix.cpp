/*
 * Wraps errno, which each thread has for itself, so clear and read it on the same thread.
 */
#include "documents/SystemErrors.h"

#include <cerrno>

namespace vesk {

void clearSystemError() {
    errno = 0;
}

int lastSystemError() {
    return errno;
}

} // namespace vesk
