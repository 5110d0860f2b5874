#pragma once

// The processors this process may run on: its CPU affinity (taskset, cgroup cpusets), not
// every processor of the machine.
namespace vesk::cli {

int usableProcessors();

} // namespace vesk::cli
