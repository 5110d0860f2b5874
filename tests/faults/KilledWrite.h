#pragma once

#include <functional>
#include <sys/resource.h>

// A write killed midway, at a byte chosen by the test: `write` runs in a child process that
// may not make any file longer than `bytes`. The write that would pass that mark stops the
// child, which tells this process through a pipe and is killed there with SIGKILL, leaving
// exactly `bytes` of that file written, as after a crash or a power-off of the program.
namespace vesk::testing_support {

enum class KillOutcome {
    Killed,       // killed at the mark
    Finished,     // `write` returned without reaching the mark
    DiedOtherwise // the child ended some other way
};

KillOutcome killWhenAFileReaches(rlim_t bytes, const std::function<void()>& write);

// The same with the mark at the first rename: the new file is whole and linked under its
// temporary name, and the child dies before it replaces the target. Where the system cannot
// stop a process at a system call (no seccomp), DiedOtherwise.
KillOutcome killAtRename(const std::function<void()>& write);

} // namespace vesk::testing_support
