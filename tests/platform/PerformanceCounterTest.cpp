#include "platform/PerformanceCounter.h"

#include <gtest/gtest.h>

#include <cstdint>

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

TEST_F(PerformanceCounterTest, ScriptedFrequencyIsNeverZero)
{
    PerformanceCounter::Script([] { return int64_t{0}; }, 0);
    EXPECT_GT(PerformanceCounter::Frequency(), 0);
}
}
