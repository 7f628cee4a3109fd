#include "platform/SwapPacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

using namespace std::chrono_literals;

namespace
{
using Clock = SwapPacer::Clock;
using Nanoseconds = std::chrono::nanoseconds;

Clock::time_point At(std::chrono::microseconds p_since)
{
    return Clock::time_point() + p_since;
}

// A swap that returned at once, at p_since.
Clock::duration SwapAt(SwapPacer& p_pacer, std::chrono::microseconds p_since)
{
    return p_pacer.AfterSwap(At(p_since), At(p_since));
}

// Swaps returning at once p_gap apart until the pacer waits, from p_from on;
// when the last of them returned.
std::chrono::microseconds UntilPacing(SwapPacer& p_pacer, std::chrono::microseconds p_from,
                                      std::chrono::microseconds p_gap)
{
    std::chrono::microseconds at = p_from;
    for (int swap = 0; swap <= SwapPacer::EARLY_SWAPS_TO_PACE; ++swap)
    {
        at = p_from + swap * p_gap;
        if (SwapAt(p_pacer, at) > Clock::duration::zero())
            return at;
    }
    ADD_FAILURE() << "the pacer never waited";
    return at;
}

// How the driver behaves from a time on.
struct Phase
{
    Nanoseconds from;
    // Swaps wait for a refresh (after the frames it queues); otherwise they
    // return at once and tear.
    bool synchronises;
};

// A display refreshing at a real rate, a driver whose swaps behave as the
// phases say, and a game loop doing a fixed amount of work a frame and
// sleeping as long as the pacer asks (a little longer, as sleeps do). All on
// a scripted clock.
struct Simulation
{
    double hertz = 60.0;
    int reportedHertz = 60;
    std::vector<Phase> phases = {{Nanoseconds(0), true}};
    // Frames a synchronising driver takes before a swap blocks.
    int queued = 0;
    Nanoseconds work = 4ms;
    // A frame of a fifth of a second (a load) this often; none when zero.
    Nanoseconds loadEvery = 0s;
    Nanoseconds length = 60s;

    // What a run showed from p_from on: the refreshes with no new frame on
    // a synchronising driver, the swaps of each whole second otherwise.
    struct Outcome
    {
        long skipped = 0;
        std::vector<int> swapsPerSecond;
        // The waits the pacer asked for.
        long waits = 0;
    };

    Outcome Run(Nanoseconds p_from) const
    {
        const double refresh = 1e9 / hertz;
        const auto vsync = [refresh](long p_index) { return Nanoseconds(std::llround(p_index * refresh)); };
        SwapPacer pacer(reportedHertz);
        std::mt19937 oversleep(7);
        std::uniform_int_distribution<long> oversleepNs(0, 300000);
        Outcome outcome;
        outcome.swapsPerSecond.assign(static_cast<size_t>(length / 1s), 0);
        // The refreshes at which frames of a synchronising driver are shown,
        // newest last.
        std::deque<long> shown;
        long firstCounted = -1;
        long lastShown = -1;
        long countedFrames = 0;
        Nanoseconds now(0);
        Nanoseconds nextLoad = loadEvery;
        while (now < length)
        {
            now += work;
            if (loadEvery > 0s && now >= nextLoad)
            {
                now += 200ms;
                nextLoad += loadEvery;
            }
            const Nanoseconds swapped = now;
            bool synchronises = false;
            for (const Phase& phase : phases)
                synchronises = swapped >= phase.from ? phase.synchronises : synchronises;
            if (synchronises)
            {
                // Shown at the first refresh after the swap that no earlier
                // frame has; the swap returns once no more than the queued
                // frames wait to be shown.
                long index = static_cast<long>(std::floor(swapped.count() / refresh)) + 1;
                if (lastShown >= index)
                    index = lastShown + 1;
                lastShown = index;
                shown.push_back(index);
                while (shown.size() > static_cast<size_t>(queued) + 1)
                    shown.pop_front();
                const Nanoseconds free = shown.size() > static_cast<size_t>(queued) ? vsync(shown.front()) : swapped;
                now = std::max(swapped, free);
                if (vsync(index) >= p_from)
                {
                    firstCounted = firstCounted < 0 ? index : firstCounted;
                    ++countedFrames;
                }
            }
            else
            {
                shown.clear();
                lastShown = -1;
                now = swapped + 100us;
            }
            if (now >= p_from && now < length)
                ++outcome.swapsPerSecond[static_cast<size_t>(now / 1s)];
            const Clock::duration wait = pacer.AfterSwap(Clock::time_point(swapped), Clock::time_point(now));
            if (wait > Clock::duration::zero())
                ++outcome.waits;
            if (wait > Clock::duration::zero())
                now += wait + Nanoseconds(oversleepNs(oversleep));
        }
        if (firstCounted >= 0)
            outcome.skipped = lastShown - firstCounted + 1 - countedFrames;
        outcome.swapsPerSecond.erase(outcome.swapsPerSecond.begin(),
                                     outcome.swapsPerSecond.begin() + static_cast<long>(p_from / 1s));
        return outcome;
    }
};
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

// Once swaps are seen to return at once, each waits out the rest of the
// period, measured from when the frame was due, so the rate holds on average
// whatever the sleeps overshoot. A frame a little late is made up by the next
// wait; one more than a period late starts the count afresh, so the frames
// after it do not hurry; a new window starts afresh too.
TEST(SwapPacer, EarlySwapsWaitTheRestOfThePeriodCountedFromWhenDue)
{
    SwapPacer pacer(50); // 20 ms
    const std::chrono::microseconds start = UntilPacing(pacer, 0us, 3000us);
    EXPECT_EQ(start, SwapPacer::EARLY_SWAPS_TO_PACE * 3000us) << "a few early swaps are no proof";
    const std::chrono::microseconds due = start - 3000us + 20000us;
    // The sleep ran 1 ms long: this frame is due 20 ms after the last.
    EXPECT_EQ(SwapAt(pacer, due + 1000us + 2000us), Clock::duration(17ms));
    EXPECT_EQ(SwapAt(pacer, due + 39999us), Clock::duration(1us));
    EXPECT_EQ(SwapAt(pacer, due + 40000us + 25000us), Clock::duration::zero()) << "5 ms late";
    EXPECT_EQ(SwapAt(pacer, due + 66000us), Clock::duration(14ms)) << "due at +80 ms";
    EXPECT_EQ(SwapAt(pacer, due + 170000us), Clock::duration::zero()) << "a stall";
    EXPECT_EQ(SwapAt(pacer, due + 171000us), Clock::duration(19ms));
    pacer.Restart();
    EXPECT_EQ(SwapAt(pacer, 1s), Clock::duration::zero()) << "a new window";
    EXPECT_EQ(SwapAt(pacer, 1s + 3000us), Clock::duration::zero()) << "a new window waits for proof again";
}

// Behind a driver that synchronises, the pacer never waits, so no rounding
// of the reported rate can make a frame miss its refresh: a minute of frames
// shows on every refresh, also where the driver takes a few frames before
// its first swap blocks.
TEST(SwapPacer, ASynchronisingDriverSkipsNoRefresh)
{
    const struct
    {
        double hertz;
        int reported;
        int queued;
    } cases[] = {
        {59.94, 59, 0}, {59.94, 60, 0}, {60.05, 60, 0}, {60.3, 60, 0}, {144.2, 144, 0}, {59.94, 59, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz reported as " << c.reported << ", " << c.queued
                                        << " frames queued");
        Simulation simulation;
        simulation.hertz = c.hertz;
        simulation.reportedHertz = c.reported;
        simulation.queued = c.queued;
        EXPECT_EQ(simulation.Run(0s).skipped, 0);
    }
    // After each load the driver's queue is empty and fills again, its first
    // swaps returning at once: still no proof that it does not wait.
    Simulation loads;
    loads.hertz = 59.94;
    loads.reportedHertz = 59;
    loads.queued = 3;
    loads.loadEvery = 5s;
    EXPECT_EQ(loads.Run(0s).waits, 0);
}

// Behind a driver whose swaps return at once, the pacer holds the reported
// rate, one frame either way in every second of a minute; the first second
// also holds the few swaps that showed the driver does not wait.
TEST(SwapPacer, ANonWaitingDriverHoldsTheReportedRate)
{
    const struct
    {
        int reported;
        int perSecond;
    } cases[] = {{60, 60}, {0, 60}, {144, 144}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reported);
        Simulation simulation;
        simulation.reportedHertz = c.reported;
        simulation.phases = {{0s, false}};
        const std::vector<int> swaps = simulation.Run(0s).swapsPerSecond;
        EXPECT_LE(swaps.front(), c.perSecond + SwapPacer::EARLY_SWAPS_TO_PACE);
        for (size_t second = 1; second < swaps.size(); ++second)
        {
            EXPECT_GE(swaps[second], c.perSecond - 1) << second;
            EXPECT_LE(swaps[second], c.perSecond + 1) << second;
        }
    }
}

// A driver that starts or stops synchronising (the swap interval taken up
// late, a compositor turned off) is followed: from the second after the
// change on, no refresh is skipped, or the rate holds.
TEST(SwapPacer, FollowsADriverThatChangesWhetherItWaits)
{
    Simulation starts;
    starts.hertz = 59.94;
    starts.reportedHertz = 59;
    starts.phases = {{0s, false}, {10s, true}};
    EXPECT_EQ(starts.Run(11s).skipped, 0);

    Simulation stops;
    stops.hertz = 59.94;
    stops.reportedHertz = 59;
    stops.phases = {{0s, true}, {10s, false}};
    for (const int swaps : stops.Run(11s).swapsPerSecond)
    {
        EXPECT_GE(swaps, 58);
        EXPECT_LE(swaps, 60);
    }
}
