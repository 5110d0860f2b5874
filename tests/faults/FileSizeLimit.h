#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, this process may not make any file longer than `bytes`: a write past that
// fails with EFBIG, as on a disk that is full, without a full disk or root. The signal the
// system would send instead is ignored meanwhile.
namespace vesk::testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_earlier{};
    struct sigaction m_earlierAction {};
};

} // namespace vesk::testing_support
