/*
 * Forks a child that runs a write until a signal handler holds it at a chosen mark, then kills it
 * there. `killAtMark` owns the fork, the pipe and the verdict; its `arm` argument runs in the
 * child alone and chooses the signal that marks the spot: SIGXFSZ from a lowered size limit, or
 * SIGSYS from a seccomp filter. The child sends one byte, 'K' from the handler or 'D' after the
 * write returned, and the parent reads it before it decides whether to kill.
 */
#include "KilledWrite.h"

#include <csignal>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk::testing_support {

namespace {

constexpr char kAtMark = 'K';
constexpr char kDone = 'D';
constexpr int kWaitMilliseconds = 60000;

// A signal handler is given no argument of ours, so the pipe's end reaches it through this global,
// set in the child before `arm` installs the handler.
int markPipeEnd = -1;

// Runs inside the write that reached the mark: tell the parent, then wait to be killed.
void stopAtMark(int) {
    const char said = kAtMark;
    [[maybe_unused]] const ssize_t ignored = ::write(markPipeEnd, &said, 1);
    // Returning would hand control back to the writing code, which could then clean up after the
    // failed call. pause() itself returns after a handled signal, hence the loop.
    for (;;) {
        ::pause();
    }
}

void stopAt(int signal) {
    struct sigaction stop {};
    stop.sa_handler = stopAtMark;
    sigaction(signal, &stop, nullptr);
}

void limitFileSize(rlim_t bytes) {
    stopAt(SIGXFSZ);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// rename, renameat and renameat2 raise SIGSYS instead of running.
bool trapRenames() {
#if !defined(__x86_64__)
    return false;
#else
    stopAt(SIGSYS);
    // Jump counts are instructions to skip: rename skips 3, renameat 2 and renameat2 1, and all
    // land on the trap at the end; other calls fall through to the allow. Calls of another
    // architecture are allowed first, as their numbers mean other calls.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_rename, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof(filter) / sizeof(filter[0])), filter};
    // Without root the kernel takes a filter only after new privileges are given up, so the order
    // matters.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#endif
}

[[noreturn]] void runChild(int pipeEnd, const std::function<bool()>& arm,
                           const std::function<void()>& write) {
    markPipeEnd = pipeEnd;
    // Nothing is sent when arming fails; the parent then reads the end of the pipe and reports
    // DiedOtherwise.
    if (!arm()) {
        ::_exit(1);
    }
    write();
    const char said = kDone;
    [[maybe_unused]] const ssize_t ignored = ::write(pipeEnd, &said, 1);
    ::_exit(0);
}

KillOutcome killAtMark(const std::function<bool()>& arm, const std::function<void()>& write) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return KillOutcome::DiedOtherwise;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        runChild(ends[1], arm, write);
    }
    ::close(ends[1]);
    char said = 0;
    pollfd ready{ends[0], POLLIN, 0};
    // A child that exits silently also wakes poll, by closing its end; read then gives 0 bytes and
    // `said` stays 0.
    if (child > 0 && ::poll(&ready, 1, kWaitMilliseconds) == 1) {
        if (::read(ends[0], &said, 1) != 1) {
            said = 0;
        }
    }
    ::close(ends[0]);
    if (child < 0) {
        return KillOutcome::DiedOtherwise;
    }
    // After 'D' the child exits by itself. Otherwise it may be paused or hung, and waitpid would
    // not return without the kill.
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

} // namespace

KillOutcome killWhenAFileReaches(rlim_t bytes, const std::function<void()>& write) {
    return killAtMark(
        [bytes] {
            limitFileSize(bytes);
            return true;
        },
        write);
}

KillOutcome killAtRename(const std::function<void()>& write) {
    return killAtMark(trapRenames, write);
}

} // namespace vesk::testing_support
