#include "platform/SwapPacer.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// What a driver's swaps do.
struct Behaviour
{
    // A driver that waits queues up to this many frames, each shown at a
    // refresh of its own; a swap returns at once while the queue has room
    // and otherwise blocks until a refresh frees a place. A queue of 0 is a
    // swap that returns once its frame shows.
    bool waits = false;
    int queued = 0;
    // A driver that does not wait shows the frame and returns after this
    // long, plus a block this long every so many swaps, plus a random time
    // up to spread.
    Nanoseconds cost = 500us;
    int blockEvery = 0;
    Nanoseconds block = 0ns;
    Nanoseconds spread = 0ns;
};

Behaviour Waits(int p_queued)
{
    Behaviour waits;
    waits.waits = true;
    waits.queued = p_queued;
    return waits;
}

Behaviour Returns(Nanoseconds p_cost, int p_blockEvery = 0, Nanoseconds p_block = 0ns, Nanoseconds p_spread = 0ns)
{
    Behaviour returns;
    returns.cost = p_cost;
    returns.blockEvery = p_blockEvery;
    returns.block = p_block;
    returns.spread = p_spread;
    return returns;
}

// One driver on one display, behind a game loop that works a fixed time a
// frame, swaps and sleeps as long as the pacer asks (a little longer, as
// sleeps do, and one in 25 a lot longer, as on a loaded machine), for a
// minute on a scripted clock.
struct Driver
{
    double hertz = 60.0;
    int reported = 60;
    Nanoseconds work = 4ms;
    Behaviour before;
    // The driver changes at this time, when not zero.
    Nanoseconds change = 0s;
    Behaviour after;
    // A stall of a fifth of a second (a load) this often; none when zero.
    Nanoseconds stallEvery = 0s;
    // How much later than asked every sleep ends besides.
    Nanoseconds oversleep = 0ns;
};

constexpr Nanoseconds LENGTH = 60s;
// What happens in the first seconds after the start or a change is not
// counted: the pacer is still finding out.
constexpr Nanoseconds SETTLING = 2s;

struct Played
{
    // When each swap was asked for.
    std::vector<Nanoseconds> swaps;
    // Refreshes that showed a frame again, from SETTLING after the start or
    // the change on, while the driver waits.
    long repeats = 0;
    // Waits the pacer asked for.
    long waits = 0;
};

Played Simulate(const Driver& p_driver)
{
    const double refresh = 1e9 / p_driver.hertz;
    // The refreshes do not start with the clock.
    const auto refreshAt = [refresh](long p_index) { return Nanoseconds(std::llround((p_index + 0.37) * refresh)); };
    const Nanoseconds countFrom = p_driver.change + SETTLING;
    SwapPacer pacer(p_driver.reported);
    std::mt19937 random(7);
    std::uniform_int_distribution<long> oversleep(0, 300000);
    Played run;
    std::deque<long> queue;
    bool shownAny = false;
    long nextRefresh = 0;
    // Refreshes up to p_time: each shows the next queued frame, or the last
    // one again.
    const auto refreshUntil = [&](Nanoseconds p_time, bool p_waits) {
        for (; refreshAt(nextRefresh) <= p_time; ++nextRefresh)
        {
            if (!queue.empty())
                queue.pop_front();
            else if (p_waits && shownAny && refreshAt(nextRefresh) >= countFrom)
                ++run.repeats;
        }
    };
    Nanoseconds now(0);
    Nanoseconds nextStall = p_driver.stallEvery;
    long frame = 0;
    while (now < LENGTH)
    {
        const Nanoseconds began = now;
        now += p_driver.work;
        if (p_driver.stallEvery > 0s && now >= nextStall)
        {
            now += 200ms;
            nextStall += p_driver.stallEvery;
        }
        const bool changed = p_driver.change > 0s && now >= p_driver.change;
        const Behaviour& driver = changed ? p_driver.after : p_driver.before;
        run.swaps.push_back(now);
        refreshUntil(now, driver.waits);
        if (driver.waits)
        {
            queue.push_back(frame);
            while (static_cast<int>(queue.size()) > driver.queued)
            {
                now = refreshAt(nextRefresh);
                refreshUntil(now, true);
            }
            now += 50us;
        }
        else
        {
            queue.clear();
            now += driver.cost;
            if (driver.blockEvery > 0 && frame % driver.blockEvery == driver.blockEvery - 1)
                now += driver.block;
            if (driver.spread > 0ns)
                now += Nanoseconds(std::uniform_int_distribution<long>(0, driver.spread.count())(random));
        }
        shownAny = true;
        ++frame;
        const Clock::duration wait = pacer.AfterSwap(Clock::time_point(began), Clock::time_point(now));
        if (wait > Clock::duration::zero())
        {
            ++run.waits;
            now += wait + p_driver.oversleep + Nanoseconds(oversleep(random));
            if (run.waits % 25 == 0)
                now += 10ms;
        }
    }
    return run;
}

double Hertz(const Driver& p_driver)
{
    return p_driver.reported > 0 ? p_driver.reported : 60.0;
}

// Swaps asked for from p_from (inclusive) to p_to.
long SwapsBetween(const Played& p_run, Nanoseconds p_from, Nanoseconds p_to)
{
    return std::count_if(p_run.swaps.begin(), p_run.swaps.end(),
                         [&](Nanoseconds p_at) { return p_at >= p_from && p_at < p_to; });
}

// What a driver that does not wait looked like from p_from on.
struct Rate
{
    double perSecond = 0.0;
    // Of the frames, those less than half a period after the one before.
    double shortShare = 0.0;
    // The most frames in any ten seconds, less one for where the ten seconds
    // begin against the frames, as frames a second.
    double mostPerSecond = 0.0;
};

Rate Measure(const Played& p_run, Nanoseconds p_from, double p_hertz)
{
    Rate rate;
    const double seconds = std::chrono::duration<double>(LENGTH - p_from).count();
    rate.perSecond = SwapsBetween(p_run, p_from, LENGTH) / seconds;
    const Nanoseconds half(std::llround(0.5e9 / p_hertz));
    long frames = 0;
    long shorts = 0;
    for (size_t i = 1; i < p_run.swaps.size(); ++i)
    {
        if (p_run.swaps[i] < p_from)
            continue;
        ++frames;
        shorts += p_run.swaps[i] - p_run.swaps[i - 1] < half ? 1 : 0;
    }
    rate.shortShare = frames > 0 ? static_cast<double>(shorts) / frames : 0.0;
    for (Nanoseconds from = p_from; from + 10s <= LENGTH; from += 100ms)
        rate.mostPerSecond = std::max(rate.mostPerSecond, (SwapsBetween(p_run, from, from + 10s) - 1) / 10.0);
    return rate;
}

void ExpectHeldToTheRate(const Played& p_run, Nanoseconds p_from, double p_hertz)
{
    const Rate rate = Measure(p_run, p_from, p_hertz);
    EXPECT_NEAR(rate.perSecond, p_hertz, p_hertz * 0.01);
    EXPECT_LE(rate.shortShare, 0.02);
    EXPECT_LE(rate.mostPerSecond, p_hertz * 1.01);
}

// The displays a driver that waits may be on: the real rate and the whole
// number the display reports, cut off or rounded.
const struct
{
    double hertz;
    int reported;
} DISPLAYS[] = {{59.94, 59}, {59.94, 60}, {60.3, 60}, {144.2, 144}};
} // namespace

TEST(SwapPacer, PeriodComesFromTheRefreshRateAndSixtyWhenUnknown)
{
    const struct
    {
        int hertz;
        std::chrono::microseconds period;
    } cases[] = {{60, 16666us}, {0, 16666us}, {-5, 16666us}, {59, 16949us}, {144, 6944us}};
    for (const auto& c : cases)
    {
        const auto period = std::chrono::duration_cast<std::chrono::microseconds>(SwapPacer(c.hertz).Period());
        EXPECT_EQ(period, c.period) << c.hertz;
    }
}

// Behind a driver that does not wait, whatever its swaps cost, the pacer
// holds the reported rate within 1 %, at most 2 % of the frames come less
// than half a period after the one before, and no ten seconds run more than
// 1 % above the rate, also where every sleep ends late. A driver that cannot
// keep up (a slow swap, stalls of a loaded machine) is never hurried above
// the rate either.
TEST(SwapPacer, HoldsTheRateBehindADriverThatDoesNotWait)
{
    const struct
    {
        const char* name;
        int reported;
        Nanoseconds work;
        Behaviour driver;
        bool keepsUp;
        Nanoseconds stallEvery;
        Nanoseconds oversleep;
    } cases[] = {
        {"returns after 0.5 ms", 60, 4ms, Returns(500us), true, 0s, 0ns},
        {"one swap in 20 blocks 10 ms", 60, 4ms, Returns(500us, 20, 10ms), true, 0s, 0ns},
        {"one swap in 8 blocks 10 ms", 60, 4ms, Returns(500us, 8, 10ms), true, 0s, 0ns},
        {"every swap 9 ms", 60, 2ms, Returns(9ms), true, 0s, 0ns},
        {"0.5 to 12.5 ms at random", 60, 2ms, Returns(500us, 0, 0ns, 12ms), true, 0s, 0ns},
        {"0.5 to 4.5 ms at 144 Hz", 144, 2ms, Returns(500us, 0, 0ns, 4ms), true, 0s, 0ns},
        {"returns at once, rate unknown", 0, 4ms, Returns(100us), true, 0s, 0ns},
        {"every sleep 4 ms late", 60, 4ms, Returns(500us), true, 0s, 4ms},
        {"15 ms of work, nearly a period", 60, 15ms, Returns(500us), true, 0s, 0ns},
        {"every swap 15 ms, 8 ms of work", 60, 8ms, Returns(15ms), false, 0s, 0ns},
        {"stalls a fifth of a second every 5 s", 60, 4ms, Returns(500us), false, 5s, 0ns},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Driver driver;
        driver.reported = c.reported;
        driver.work = c.work;
        driver.before = c.driver;
        driver.stallEvery = c.stallEvery;
        driver.oversleep = c.oversleep;
        const Played run = Simulate(driver);
        const double hertz = Hertz(driver);
        if (c.keepsUp)
        {
            ExpectHeldToTheRate(run, SETTLING, hertz);
            continue;
        }
        const Rate rate = Measure(run, SETTLING, hertz);
        EXPECT_LE(rate.shortShare, 0.02);
        EXPECT_LE(rate.mostPerSecond, hertz * 1.01);
    }
}

// Behind a driver that waits for the refresh, with or without queued
// frames, whatever whole number the display reports, the pacer adds no
// wait, so no refresh shows a frame twice.
TEST(SwapPacer, AddsNoWaitBehindADriverThatWaits)
{
    for (const auto& display : DISPLAYS)
    {
        for (int queued = 0; queued <= SwapPacer::MOST_QUEUED; ++queued)
        {
            SCOPED_TRACE(testing::Message() << display.hertz << " Hz reported as " << display.reported << ", " << queued
                                            << " frames queued");
            Driver driver;
            driver.hertz = display.hertz;
            driver.reported = display.reported;
            driver.before = Waits(queued);
            const Played run = Simulate(driver);
            EXPECT_EQ(run.repeats, 0);
            EXPECT_EQ(run.waits, 0);
        }
    }
}

// A driver that begins to wait (a compositor switched on, a window restored)
// or stops (switched off) ten seconds in: from two seconds after the change
// on, no refresh shows a frame twice, or the rate holds.
TEST(SwapPacer, FollowsADriverThatChangesWhetherItWaits)
{
    for (const auto& display : DISPLAYS)
    {
        // Swaps that return at once, or at random up to three quarters of a
        // period.
        const Behaviour notWaiting[] = {Returns(500us), Returns(500us, 0, 0ns, display.hertz > 100 ? 4ms : 12ms)};
        for (int queued = 0; queued <= SwapPacer::MOST_QUEUED; ++queued)
        {
            for (const bool begins : {true, false})
            {
                const Behaviour& other = notWaiting[queued % 2];
                SCOPED_TRACE(testing::Message()
                             << display.hertz << " Hz reported as " << display.reported << ", " << queued
                             << " frames queued, " << (begins ? "begins" : "stops") << " to wait, swaps of "
                             << other.cost.count() << " to " << (other.cost + other.spread).count() << " ns");
                Driver driver;
                driver.hertz = display.hertz;
                driver.reported = display.reported;
                driver.work = 2ms;
                driver.change = 10s;
                driver.before = begins ? other : Waits(queued);
                driver.after = begins ? Waits(queued) : other;
                const Played run = Simulate(driver);
                if (begins)
                    EXPECT_EQ(run.repeats, 0);
                else
                    ExpectHeldToTheRate(run, driver.change + SETTLING, Hertz(driver));
            }
        }
    }
}
