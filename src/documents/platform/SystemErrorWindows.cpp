#include "documents/SystemErrors.h"

#include <array>
#include <cerrno>
#include <utility>
#include <windows.h>

namespace vesk {

namespace {

// Windows' codes for what a file operation meets, by the errno that says the same. A sharing
// or lock violation is another program holding the file: busy, as on Linux.
constexpr std::array<std::pair<DWORD, int>, 26> kErrnoTwins{{
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_NETWORK_ACCESS_DENIED, EACCES},
    {ERROR_INVALID_HANDLE, EBADF},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_NOT_SAME_DEVICE, EXDEV},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_NOT_READY, EIO},
    {ERROR_CRC, EIO},
    {ERROR_WRITE_FAULT, EIO},
    {ERROR_READ_FAULT, EIO},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_LOCK_VIOLATION, EBUSY},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DIRECTORY, ENOTDIR},
}};

} // namespace

void clearSystemError() {
    errno = 0;
    SetLastError(ERROR_SUCCESS);
}

// errno where the C library set one; a code without a twin is left to Qt's own.
int lastSystemError() {
    if (errno != 0) {
        return errno;
    }
    const DWORD code = GetLastError();
    for (const auto& [windows, twin] : kErrnoTwins) {
        if (windows == code) {
            return twin;
        }
    }
    return 0;
}

} // namespace vesk
