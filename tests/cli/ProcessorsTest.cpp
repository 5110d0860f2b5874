// The batch's threads follow the processors the process may run on: its affinity, pinned here
// to one processor and given back.
#include "cli/Processors.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <bit>
#include <windows.h>
#else
#include <sched.h>
#endif

namespace vesk::testing_support {
namespace {

#ifdef _WIN32

TEST(Processors, FollowTheAffinityOfTheProcess) {
    DWORD_PTR all = 0;
    DWORD_PTR system = 0;
    ASSERT_NE(GetProcessAffinityMask(GetCurrentProcess(), &all, &system), 0);
    EXPECT_EQ(cli::usableProcessors(), std::popcount(static_cast<unsigned long long>(all)));
    // Adding one to the complement leaves just the lowest set bit in common with the mask: for all
    // = 1100 in binary, ~all + 1 ends in 0100, so first is 0100.
    const DWORD_PTR first = all & (~all + 1);
    ASSERT_NE(SetProcessAffinityMask(GetCurrentProcess(), first), 0);
    const int pinned = cli::usableProcessors();
    // The mask goes back before the count is compared, so that later tests in this process don't
    // stay on one processor.
    ASSERT_NE(SetProcessAffinityMask(GetCurrentProcess(), all), 0);
    EXPECT_EQ(pinned, 1);
}

#else

TEST(Processors, FollowTheAffinityOfTheProcess) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(cli::usableProcessors(), CPU_COUNT(&all));
    int first = 0;
    // The mask just read holds at least one processor, which ends the search: with processors 2
    // and 3 usable, first becomes 2.
    while (!CPU_ISSET(first, &all)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int pinned = cli::usableProcessors();
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(pinned, 1);
}

#endif

} // namespace
} // namespace vesk::testing_support
