/*
 * Counts the CPUs in the affinity mask, or the hardware's when that call fails, and returns at
 * least 1.
 */
#include "Processors.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace vesk::cli {

int usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace vesk::cli
