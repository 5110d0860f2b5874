#include "cli/Processors.h"

#include <algorithm>
#include <bit>
#include <thread>
#include <windows.h>

namespace vesk::cli {

// The process's affinity mask (start /affinity, a job object), as on Linux.
int usableProcessors() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
        return std::popcount(static_cast<unsigned long long>(process));
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace vesk::cli
