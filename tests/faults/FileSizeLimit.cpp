/*
 * Lowers this process's soft file size limit and ignores SIGXFSZ on construction, and puts both
 * back on destruction.
 */
#include "FileSizeLimit.h"

namespace vesk::testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &m_earlierAction);
    getrlimit(RLIMIT_FSIZE, &m_earlier);
    // The hard limit stays as it was, so the destructor may raise the soft one again without root.
    const rlimit lowered{bytes, m_earlier.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_earlier);
    sigaction(SIGXFSZ, &m_earlierAction, nullptr);
}

} // namespace vesk::testing_support
