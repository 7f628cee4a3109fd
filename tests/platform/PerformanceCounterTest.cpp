/*
 * Checks that PerformanceCounter can be given a script (a function for Counter, a fixed Frequency
 * and, optionally, a function that receives each Wait as ticks) and that Unscript brings back the
 * real clock; TearDown unscripts after every test, so no script outlives the test that set it.
 */
#include "platform/PerformanceCounter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace
{
class PerformanceCounterTest : public ::testing::Test
{
protected:
    void TearDown() override { PerformanceCounter::Unscript(); }
};

TEST_F(PerformanceCounterTest, ScriptedCounterAnswersUntilUnscripted)
{
    int64_t now = 1000;
    PerformanceCounter::Script([&] { return now; }, 500);
    EXPECT_EQ(PerformanceCounter::Frequency(), 500);
    EXPECT_EQ(PerformanceCounter::Counter(), 1000);
    now = 1250;
    EXPECT_EQ(PerformanceCounter::Counter(), 1250);

    PerformanceCounter::Unscript();
    EXPECT_GT(PerformanceCounter::Frequency(), 0);
    int64_t first = PerformanceCounter::Counter();
    EXPECT_GE(PerformanceCounter::Counter(), first);
}

// The frame pacer's waits reach a script as ticks of its counter; a script
// without a way of passing them lets no time pass (and nothing sleeps).
TEST_F(PerformanceCounterTest, AWaitUnderAScriptIsItsTicks)
{
    using namespace std::chrono_literals;
    std::vector<int64_t> waits;
    // Ticks are the wait times the frequency, rounded down: 2500 us at 1 MHz is 2500, 3 s + 7 ns
    // at 1 MHz is 3000000, and 1999 ms at 500 Hz is 999.5, giving 999.
    PerformanceCounter::Script([] { return int64_t{0}; }, 1000000, [&](int64_t p_ticks) { waits.push_back(p_ticks); });
    PerformanceCounter::Wait(2500us);
    PerformanceCounter::Wait(3s + 7ns);
    PerformanceCounter::Script([] { return int64_t{0}; }, 500, [&](int64_t p_ticks) { waits.push_back(p_ticks); });
    PerformanceCounter::Wait(1999ms);
    EXPECT_EQ(waits, (std::vector<int64_t>{2500, 3000000, 999}));

    // With no wait function, an hour's wait neither sleeps nor reaches the function of the earlier
    // script.
    PerformanceCounter::Script([] { return int64_t{0}; }, 1000000);
    PerformanceCounter::Wait(1h);
    EXPECT_EQ(waits.size(), 3u);
}

TEST_F(PerformanceCounterTest, ScriptedFrequencyIsNeverZero)
{
    PerformanceCounter::Script([] { return int64_t{0}; }, 0);
    EXPECT_GT(PerformanceCounter::Frequency(), 0);
}
}
