#include "platform/SwapPacer.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace
{
using Clock = SwapPacer::Clock;

Clock::time_point At(std::chrono::microseconds p_since)
{
    return Clock::time_point() + p_since;
}
} // namespace

TEST(SwapPacer, PeriodComesFromTheRefreshRateAndSixtyWhenUnknown)
{
    const struct
    {
        int hertz;
        std::chrono::microseconds period;
    } cases[] = {{60, 16666us}, {0, 16666us}, {-5, 16666us}, {75, 13333us}, {144, 6944us}};
    for (const auto& c : cases)
    {
        const auto period = std::chrono::duration_cast<std::chrono::microseconds>(SwapPacer(c.hertz).Period());
        EXPECT_EQ(period, c.period) << c.hertz;
    }
}

// A swap that returns at once (no synchronisation) waits out the rest of the
// period, measured from when the frame was due, so the rate holds on average
// whatever the sleeps overshoot.
TEST(SwapPacer, EarlySwapsWaitTheRestOfThePeriodAndOvershootIsTakenOffTheNext)
{
    SwapPacer pacer(50); // 20 ms
    EXPECT_EQ(pacer.AfterSwap(At(0us)), Clock::duration::zero());
    EXPECT_EQ(pacer.AfterSwap(At(3000us)), Clock::duration(17ms));
    // The sleep ran 1 ms long: this frame is due at 40 ms.
    EXPECT_EQ(pacer.AfterSwap(At(21000us + 2000us)), Clock::duration(17ms));
    EXPECT_EQ(pacer.AfterSwap(At(59999us)), Clock::duration(1us));
}

// A synchronised swap already took the period: no wait. A frame a little
// late is made up by the next wait; one more than a period late starts the
// count afresh, so the frames after it do not hurry.
TEST(SwapPacer, SynchronisedOrLateSwapsDoNotWait)
{
    SwapPacer pacer(50);
    pacer.AfterSwap(At(0us));
    EXPECT_EQ(pacer.AfterSwap(At(20000us)), Clock::duration::zero());
    EXPECT_EQ(pacer.AfterSwap(At(45000us)), Clock::duration::zero()) << "5 ms late";
    EXPECT_EQ(pacer.AfterSwap(At(46000us)), Clock::duration(14ms)) << "due at 60 ms";
    EXPECT_EQ(pacer.AfterSwap(At(150000us)), Clock::duration::zero()) << "a stall";
    EXPECT_EQ(pacer.AfterSwap(At(151000us)), Clock::duration(19ms));
    pacer.Restart();
    EXPECT_EQ(pacer.AfterSwap(At(200000us)), Clock::duration::zero()) << "a new window starts afresh";
}
