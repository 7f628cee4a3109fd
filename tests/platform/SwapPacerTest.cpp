#include "platform/SwapPacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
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
// frame, swaps and sleeps as long as its pacer asks (a little longer, as
// sleeps do, and one in 25 a lot longer, as on a loaded machine), for a
// minute on a scripted clock.
struct Driver
{
    // The display's real rate, and the whole number it reports (0: none).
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
    // Whether sleeps end late at random as well.
    bool noisySleeps = true;
};

constexpr Nanoseconds LENGTH = 60s;
// What happens in the first seconds after the start or a change is not
// counted: the pacer is still finding out.
constexpr Nanoseconds SETTLING = 2s;

struct Played
{
    // When each swap was asked for.
    std::vector<Nanoseconds> swaps;
    // When the machine stalled: the driver, or a sleep that ended much
    // later than asked.
    std::vector<Nanoseconds> stalls;
    // Refreshes that showed a frame again while the driver waits, from
    // countFrom on.
    long repeats = 0;
    // Waits the pacer asked for.
    long waits = 0;
};

// How long to wait after a swap, given when the frame began, when the swap
// was asked for and when it returned.
using Pace = std::function<Nanoseconds(Nanoseconds, Nanoseconds, Nanoseconds)>;

// The refreshes do not start with the clock.
Nanoseconds RefreshAt(double p_hertz, long p_index)
{
    return Nanoseconds(std::llround((p_index + 0.37) * 1e9 / p_hertz));
}

Pace Paced(SwapPacer& p_pacer)
{
    return [&p_pacer](Nanoseconds p_began, Nanoseconds p_asked, Nanoseconds p_returned) {
        return Nanoseconds(
            p_pacer.AfterSwap(Clock::time_point(p_began), Clock::time_point(p_asked), Clock::time_point(p_returned)));
    };
}

// The best a pacer can do: each frame begun at the first refresh after the
// last swap returned, knowing when the refreshes are.
Pace Perfect(double p_hertz)
{
    return [p_hertz](Nanoseconds, Nanoseconds, Nanoseconds p_returned) {
        long index = static_cast<long>(std::floor(p_returned.count() * p_hertz / 1e9 - 0.37));
        while (RefreshAt(p_hertz, index) <= p_returned)
            ++index;
        return RefreshAt(p_hertz, index) - p_returned;
    };
}

Played Simulate(const Driver& p_driver, const Pace& p_pace, Nanoseconds p_countFrom)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<long> oversleep(0, 300000);
    Played run;
    std::deque<long> queue;
    bool shownAny = false;
    long nextRefresh = 0;
    // Refreshes up to p_time: each shows the next queued frame, or the last
    // one again.
    const auto refreshUntil = [&](Nanoseconds p_time, bool p_waits) {
        for (; RefreshAt(p_driver.hertz, nextRefresh) <= p_time; ++nextRefresh)
        {
            if (!queue.empty())
                queue.pop_front();
            else if (p_waits && shownAny && RefreshAt(p_driver.hertz, nextRefresh) >= p_countFrom)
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
            run.stalls.push_back(now);
            now += 200ms;
            nextStall += p_driver.stallEvery;
        }
        const bool changed = p_driver.change > 0s && now >= p_driver.change;
        const Behaviour& driver = changed ? p_driver.after : p_driver.before;
        const Nanoseconds asked = now;
        run.swaps.push_back(asked);
        refreshUntil(now, driver.waits);
        if (driver.waits)
        {
            queue.push_back(frame);
            while (static_cast<int>(queue.size()) > driver.queued)
            {
                now = RefreshAt(p_driver.hertz, nextRefresh);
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
        const Nanoseconds wait = p_pace(began, asked, now);
        if (wait > 0ns)
        {
            ++run.waits;
            now += wait + p_driver.oversleep;
            if (p_driver.noisySleeps)
            {
                now += Nanoseconds(oversleep(random));
                if (run.waits % 25 == 0)
                {
                    run.stalls.push_back(now);
                    now += 10ms;
                }
            }
        }
    }
    return run;
}

double Reported(const Driver& p_driver)
{
    return p_driver.reported > 0 ? p_driver.reported : 60.0;
}

// The driver behind the pacer under test, repeats counted from p_countFrom.
Played Simulate(const Driver& p_driver, Nanoseconds p_countFrom)
{
    SwapPacer pacer(p_driver.reported);
    return Simulate(p_driver, Paced(pacer), p_countFrom);
}

Played Simulate(const Driver& p_driver)
{
    return Simulate(p_driver, p_driver.change + SETTLING);
}

Played SimulatePerfect(const Driver& p_driver)
{
    return Simulate(p_driver, Perfect(p_driver.hertz), LENGTH);
}

// How even a driver that does not wait showed the frames from p_from on,
// measured in periods of the display's real refresh.
struct Evenness
{
    double perSecond = 0.0;
    // Of the frames, those 0.9 to 1.2 periods after the one before, and
    // those less than half a period after it.
    double evenShare = 0.0;
    double shortShare = 0.0;
    // The most frames in any one second.
    long mostInASecond = 0;
    // Frames more than 1.9 periods after the one before, where the machine
    // did not stall between them.
    long longGaps = 0;
};

Evenness Measure(const Played& p_run, Nanoseconds p_from, double p_hertz)
{
    Evenness evenness;
    const double period = 1e9 / p_hertz;
    const auto first = std::lower_bound(p_run.swaps.begin(), p_run.swaps.end(), p_from);
    const long frames = p_run.swaps.end() - first;
    evenness.perSecond = frames / std::chrono::duration<double>(LENGTH - p_from).count();
    long even = 0;
    long shorts = 0;
    for (auto swap = first; swap != p_run.swaps.end(); ++swap)
    {
        if (swap == p_run.swaps.begin())
            continue;
        const double gap = static_cast<double>((*swap - *(swap - 1)).count()) / period;
        even += gap >= 0.9 && gap <= 1.2 ? 1 : 0;
        shorts += gap < 0.5 ? 1 : 0;
        const auto stall = std::upper_bound(p_run.stalls.begin(), p_run.stalls.end(), *(swap - 1));
        const bool stalled = stall != p_run.stalls.end() && *stall <= *swap;
        evenness.longGaps += gap > 1.9 && !stalled ? 1 : 0;
    }
    evenness.evenShare = frames > 0 ? static_cast<double>(even) / frames : 0.0;
    evenness.shortShare = frames > 0 ? static_cast<double>(shorts) / frames : 0.0;
    for (auto swap = first; swap != p_run.swaps.end(); ++swap)
    {
        const auto end = std::lower_bound(swap, p_run.swaps.end(), *swap + 1s);
        evenness.mostInASecond = std::max<long>(evenness.mostInASecond, end - swap);
    }
    return evenness;
}

// Held within 1 % of the reported rate, as far as the frames keep up.
void ExpectHeldToTheRate(const Played& p_run, Nanoseconds p_from, double p_reported)
{
    EXPECT_NEAR(Measure(p_run, p_from, p_reported).perSecond, p_reported, p_reported * 0.01);
}

// As even as a pacer that knows the refreshes, behind the same driver: at
// least 90 % of its share of frames 0.9 to 1.2 periods apart, no more than
// one point more of its frames under half a period, no second more than two
// frames above the rate and no long gap that it has not.
void ExpectAsEvenAsThePerfectPacer(const Played& p_run, const Played& p_perfect, Nanoseconds p_from, double p_hertz)
{
    const Evenness evenness = Measure(p_run, p_from, p_hertz);
    const Evenness perfect = Measure(p_perfect, p_from, p_hertz);
    EXPECT_GE(evenness.evenShare, 0.9 * perfect.evenShare);
    EXPECT_LE(evenness.shortShare, perfect.shortShare + 0.01);
    EXPECT_LE(evenness.mostInASecond, std::ceil(p_hertz) + 2);
    EXPECT_LE(evenness.longGaps, perfect.longGaps);
}

// When a driver changes whether it waits: halfway between the probes that
// come without a sign, so that only a sign finds it in time.
constexpr Nanoseconds CHANGE = 10s + SwapPacer::PROBE_EVERY / 2;

// Every display a driver that waits may be on (the real rate and the whole
// number the display reports, cut off or rounded) with every queue it may
// keep: p_check gets a driver on that display and the queue.
void ForEveryWaitingDriver(const std::function<void(Driver&, int)>& p_check)
{
    const struct
    {
        double hertz;
        int reported;
    } displays[] = {{59.94, 59}, {59.94, 60}, {60.3, 60}, {144.2, 144}};
    for (const auto& display : displays)
    {
        for (int queued = 0; queued <= SwapPacer::MOST_QUEUED; ++queued)
        {
            SCOPED_TRACE(testing::Message() << display.hertz << " Hz reported as " << display.reported << ", " << queued
                                            << " frames queued");
            Driver driver;
            driver.hertz = display.hertz;
            driver.reported = display.reported;
            p_check(driver, queued);
        }
    }
}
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
// holds the reported rate within 1 %, also where every sleep ends late, and
// shows the frames as evenly as a pacer that knows the refreshes would. A
// driver that cannot keep up (a slow swap, stalls of a loaded machine) is
// never hurried above the rate either.
TEST(SwapPacer, HoldsTheRateAsEvenlyAsAPerfectPacerBehindADriverThatDoesNotWait)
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
        // When the swaps change, and to what.
        Nanoseconds change = 0s;
        Behaviour after = {};
        bool sleepsOnTime = false;
    } cases[] = {
        {"returns after 0.5 ms", 60, 4ms, Returns(500us), true, 0s, 0ns},
        {"returns after 0.5 ms, sleeps end on time", 60, 4ms, Returns(500us), true, 0s, 0ns, 0s, {}, true},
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
        {"swaps ten times cheaper from 10 s on", 60, 4ms, Returns(500us), true, 0s, 0ns, 10s, Returns(50us)},
        {"swaps 0.5 to 12.5 ms from 10 s on", 60, 2ms, Returns(500us), true, 0s, 0ns, 10s,
         Returns(500us, 0, 0ns, 12ms)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Driver driver;
        driver.reported = c.reported;
        driver.hertz = Reported(driver);
        driver.work = c.work;
        driver.before = c.driver;
        driver.stallEvery = c.stallEvery;
        driver.oversleep = c.oversleep;
        driver.noisySleeps = !c.sleepsOnTime;
        driver.change = c.change;
        driver.after = c.after;
        const Played run = Simulate(driver);
        if (c.keepsUp)
            ExpectHeldToTheRate(run, SETTLING, driver.hertz);
        ExpectAsEvenAsThePerfectPacer(run, SimulatePerfect(driver), SETTLING, driver.hertz);
    }
}

// Behind a driver that waits for the refresh, with or without queued
// frames, whatever whole number the display reports, the pacer adds no
// wait, so no refresh shows a frame twice.
TEST(SwapPacer, AddsNoWaitBehindADriverThatWaits)
{
    ForEveryWaitingDriver([](Driver& p_driver, int p_queued) {
        p_driver.before = Waits(p_queued);
        const Played run = Simulate(p_driver);
        EXPECT_EQ(run.repeats, 0);
        EXPECT_EQ(run.waits, 0);
    });
}

// A driver that begins to wait (a compositor switched on, a window restored)
// or stops (switched off) while the game runs: from two seconds after the
// change on, no refresh shows a frame twice, or the rate holds with frames
// as even as a perfect pacer's.
TEST(SwapPacer, FollowsADriverThatChangesWhetherItWaits)
{
    ForEveryWaitingDriver([](Driver& p_driver, int p_queued) {
        // Swaps that return at once, or at random up to three quarters of a
        // period.
        const Behaviour other =
            p_queued % 2 == 0 ? Returns(500us) : Returns(500us, 0, 0ns, p_driver.hertz > 100 ? 4ms : 12ms);
        p_driver.work = 2ms;
        p_driver.change = CHANGE;
        for (const bool begins : {true, false})
        {
            SCOPED_TRACE(testing::Message()
                         << (begins ? "begins" : "stops") << " to wait, swaps of " << other.cost.count() << " to "
                         << (other.cost + other.spread).count() << " ns");
            p_driver.before = begins ? other : Waits(p_queued);
            p_driver.after = begins ? Waits(p_queued) : other;
            const Played run = Simulate(p_driver);
            if (begins)
            {
                EXPECT_EQ(run.repeats, 0);
                continue;
            }
            const Nanoseconds from = p_driver.change + SETTLING;
            ExpectHeldToTheRate(run, from, Reported(p_driver));
            ExpectAsEvenAsThePerfectPacer(run, SimulatePerfect(p_driver), from, p_driver.hertz);
        }
    });
}

// A driver that begins to wait while its swaps cost what they did gives no
// sign: the probe that comes without one finds it.
TEST(SwapPacer, FindsADriverThatBeginsToWaitWithoutASignByTheNextProbe)
{
    ForEveryWaitingDriver([](Driver& p_driver, int p_queued) {
        p_driver.work = 2ms;
        p_driver.change = CHANGE;
        p_driver.before = Returns(50us);
        p_driver.after = Waits(p_queued);
        EXPECT_EQ(Simulate(p_driver, p_driver.change + SwapPacer::PROBE_EVERY + SETTLING).repeats, 0);
    });
}
