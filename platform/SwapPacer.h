#pragma once

#include <array>
#include <chrono>

// Holds buffer swaps to the display's refresh rate behind a driver that does
// not wait for the refresh, and adds no wait behind one that does. How many
// swaps come back in how long tells them apart: a driver that waits takes at
// most one frame a refresh plus the few it queues (MOST_QUEUED), whatever its
// swaps cost; one that does not takes more.
// - Not pacing (at the start, and behind a driver that waits): never a wait.
//   Once the swaps are PROOF frames ahead of the fastest refresh the display
//   could have, the driver does not wait, and pacing begins.
// - Pacing: each frame begins a period after the one before was due. A
//   frame that began late (an oversleep) or ran into the next one's time is
//   made up by frames no less than CATCH_UP periods apart; one more than
//   MAKE_UP_MOST periods late is a stall, forgotten. Frames ahead are given
//   back no more than SLOW_DOWN periods apart. Both stay within the band of
//   0.9 to 1.2 periods: a late frame costs one frame out of it (a pacer that
//   knows the refreshes has two, the late one and a short one after it).
// - Probing whether the driver has begun to wait: after a sign (SIGN_RUN
//   swaps in a row that cost well more or less than any of the COSTS_KEPT
//   before them, as when a driver starts to queue or to block), and
//   otherwise every PROBE_EVERY. A probe first falls PROBE_LEAD periods
//   behind (frames SLOW_DOWN apart), then runs frames PROBE periods apart
//   until they are PROOF ahead of the fastest refresh (the driver does not
//   wait: the frames are given back, SLOW_DOWN apart) or HELD_RUN swaps in a
//   row come back a refresh apart (it waits: pacing stops). Neither within
//   PROBE_MOST frames: the frames are slow of themselves, and pacing goes on.
// What that costs behind a driver that does not wait: each probe puts about a
// dozen frames out of the band (none under half a period) and about sixty
// more at SLOW_DOWN, and shows PROBE_LEAD frames fewer (0.4 frames a second
// below the rate at a probe every PROBE_EVERY); no second holds more than two
// frames above the rate. In the tests' simulation of swaps that return at
// once, 94 % of the frames are within the band where a pacer that knows the
// refreshes has 92 % (sleeps that end late at random), and 98 % where it has
// 100 % (sleeps that end on time). A driver that begins to wait is found at
// the next sign, otherwise within PROBE_EVERY; until then a refresh may show
// a frame twice.
// The rate is the whole number of hertz the display reports, which may stand
// for up to one hertz more or half a hertz less (59.94 Hz comes as 59 or 60).
class SwapPacer
{
public:
    using Clock = std::chrono::steady_clock;

    // How the driver is told apart
    // The most frames a driver that waits queues before its swaps block.
    static constexpr int MOST_QUEUED = 3;
    // Frames ahead of the refresh that only a driver that does not wait
    // takes: one that waits takes at most its queue and one more beyond the
    // refreshes of any stretch of time.
    static constexpr double PROOF = MOST_QUEUED + 1.5;
    // How far from a refresh period apart swaps count as held to it, and
    // how many in a row show a driver that waits.
    static constexpr double HELD_WITHIN = 0.03;
    static constexpr int HELD_RUN = 3;
    // Swap costs a sign is read against, and how many in a row beyond them
    // make one.
    static constexpr int COSTS_KEPT = 32;
    static constexpr int SIGN_RUN = 4;

    // Pacing: spacings and lengths in refresh periods, and times
    static constexpr double CATCH_UP = 0.92;
    static constexpr double SLOW_DOWN = 1.15;
    static constexpr double MAKE_UP_MOST = 1.5;
    static constexpr double PROBE = 0.6;
    static constexpr double PROBE_LEAD = 4.5;
    static constexpr int PROBE_MOST = 24;
    static constexpr std::chrono::milliseconds PROBE_EVERY{10000};

    // Refresh rate
    // p_hertz as the display reports it; 0 or less means unknown, taken as 60.
    explicit SwapPacer(int p_hertz = 0);
    void SetRefreshRate(int p_hertz);
    Clock::duration Period() const;

    // Pacing
    // Called after every swap with when its frame began (the end of the last
    // wait), when the swap was asked for and when it returned: how long to
    // wait before the next frame begins.
    Clock::duration AfterSwap(Clock::time_point p_began, Clock::time_point p_asked, Clock::time_point p_returned);
    // Forgets the previous swaps (a new window): not pacing until proof.
    void Restart();

private:
    enum class Phase
    {
        FREE,
        PACING,
        // Falling behind before a probe's run.
        LEADING,
        PROBING
    };
    static constexpr int DEFAULT_HERTZ = 60;
    // The step, in parts of a period, by which the oversleep the wait
    // allows for follows the sleeps' middle oversleep.
    static constexpr int OVERSLEEP_STEP = 256;

    // Pacing: the step to the next frame and the wait for it.
    Clock::duration Paced(Clock::time_point p_began, Clock::duration p_sinceLast);
    // Probing: what the run's latest swap tells; false once it is over.
    bool Probed(Clock::duration p_sinceLast);
    void StartPacing(Clock::time_point p_began);
    void StartProbe();
    void StopPacing();
    void FellBehind(Clock::duration p_late);
    Clock::duration Periods(double p_count) const;
    // Frames beyond what the fastest refresh takes in p_elapsed.
    double Beyond(double p_frames, Clock::duration p_elapsed) const;

    // Signs: whether the latest cost is one of a run beyond the costs kept,
    // long enough to be a sign.
    bool Sign(Clock::duration p_cost);
    void ForgetCosts();

    Clock::duration m_period;
    // The periods of the fastest and slowest refresh the display may really
    // have.
    Clock::duration m_fastest;
    Clock::duration m_slowest;
    Phase m_phase;
    bool m_started;
    Clock::time_point m_returned;
    // Not pacing: frames beyond the fastest refresh since the swaps last fell
    // behind it.
    double m_ahead;
    // Pacing: when the next frame is due to begin, how far the frames are
    // behind one a period (negative: ahead), and when the next probe begins
    // without a sign.
    Clock::time_point m_due;
    Clock::duration m_behind;
    Clock::time_point m_nextProbe;
    // Probing: when the run began, its frames since and how many of the
    // latest came back a refresh apart in a row.
    Clock::time_point m_probeStart;
    int m_probeFrames;
    int m_heldRun;
    // The swap costs kept (a ring, m_costCount of them, the next to replace
    // at m_costNext) and the run beyond them not yet kept.
    std::array<Clock::duration, COSTS_KEPT> m_costs;
    int m_costCount;
    int m_costNext;
    std::array<Clock::duration, SIGN_RUN> m_beyond;
    int m_beyondCount;
    // How late sleeps have lately ended (the middle of them), and whether the pacer asked for one
    // after the last swap and when it was to end.
    Clock::duration m_oversleep;
    bool m_slept;
    Clock::time_point m_woke;
};
