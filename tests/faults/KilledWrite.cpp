#include "KilledWrite.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk::testing_support {

namespace {

constexpr char kAtMark = 'K';
constexpr char kDone = 'D';
constexpr int kWaitMilliseconds = 60000;

int markPipeEnd = -1;

// Runs inside the write that reached the mark: tell the parent, then wait to be killed.
void stopAtMark(int) {
    const char said = kAtMark;
    [[maybe_unused]] const ssize_t ignored = ::write(markPipeEnd, &said, 1);
    for (;;) {
        ::pause();
    }
}

[[noreturn]] void runChild(int pipeEnd, rlim_t bytes, const std::function<void()>& write) {
    markPipeEnd = pipeEnd;
    struct sigaction stop {};
    stop.sa_handler = stopAtMark;
    sigaction(SIGXFSZ, &stop, nullptr);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    write();
    const char said = kDone;
    [[maybe_unused]] const ssize_t ignored = ::write(pipeEnd, &said, 1);
    ::_exit(0);
}

} // namespace

KillOutcome killWhenAFileReaches(rlim_t bytes, const std::function<void()>& write) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return KillOutcome::DiedOtherwise;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        runChild(ends[1], bytes, write);
    }
    ::close(ends[1]);
    char said = 0;
    pollfd ready{ends[0], POLLIN, 0};
    if (child > 0 && ::poll(&ready, 1, kWaitMilliseconds) == 1) {
        if (::read(ends[0], &said, 1) != 1) {
            said = 0;
        }
    }
    ::close(ends[0]);
    if (child < 0) {
        return KillOutcome::DiedOtherwise;
    }
    if (said != kDone) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (said == kAtMark && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return KillOutcome::Killed;
    }
    return said == kDone ? KillOutcome::Finished : KillOutcome::DiedOtherwise;
}

} // namespace vesk::testing_support
