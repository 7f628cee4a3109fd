#pragma once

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
//   made up by waits of no less than CATCH_UP periods; one more than
//   MAKE_UP_MOST late is a stall, forgotten. Every PROBE_EVERY the pacer
//   finds out whether the driver has begun to wait: it runs frames PROBE
//   periods apart. When they get PROOF frames ahead of the fastest refresh,
//   pacing goes on and gives the frames back, no more than SLOW_DOWN periods
//   apart. When they do not within PROBE_LONGEST and most came back a
//   refresh apart, the driver holds them to its refresh and pacing stops;
//   otherwise they were slow of themselves and pacing goes on.
// The rate is the whole number of hertz the display reports, which may stand
// for up to one hertz more or half a hertz less (59.94 Hz comes as 59 or 60).
class SwapPacer
{
public:
    using Clock = std::chrono::steady_clock;

    // How the driver is told apart
    // The most frames a driver that waits queues before its swaps block.
    static constexpr int MOST_QUEUED = 3;
    // Frames ahead of the refresh that only a driver that does not wait takes.
    static constexpr double PROOF = MOST_QUEUED + 2;
    // How far from a refresh period apart swaps count as held to it.
    static constexpr double HELD_WITHIN = 0.03;

    // Pacing: spacings in refresh periods, and times
    static constexpr double CATCH_UP = 0.8;
    static constexpr double SLOW_DOWN = 1.25;
    static constexpr double PROBE = 0.7;
    static constexpr std::chrono::milliseconds PROBE_EVERY{1000};
    static constexpr std::chrono::milliseconds PROBE_LONGEST{1000};
    static constexpr std::chrono::milliseconds MAKE_UP_MOST{50};

    // Refresh rate
    // p_hertz as the display reports it; 0 or less means unknown, taken as 60.
    explicit SwapPacer(int p_hertz = 0);
    void SetRefreshRate(int p_hertz);
    Clock::duration Period() const;

    // Pacing
    // Called after every swap with when its frame began (the end of the last
    // wait) and when the swap returned: how long to wait before the next
    // frame begins.
    Clock::duration AfterSwap(Clock::time_point p_began, Clock::time_point p_returned);
    // Forgets the previous swaps (a new window): not pacing until proof.
    void Restart();

private:
    enum class Phase
    {
        FREE,
        PACING,
        PROBING
    };
    static constexpr int DEFAULT_HERTZ = 60;
    // Sleeps whose oversleep the wait allows for, weighted newest first.
    static constexpr int OVERSLEEP_WEIGHT = 8;

    Clock::duration Paced(Clock::time_point p_began, Clock::duration p_sinceLast);
    void FellBehind(Clock::duration p_late);
    Clock::duration Periods(double p_count) const;
    // Frames beyond what the fastest refresh takes in p_elapsed.
    double Beyond(double p_frames, Clock::duration p_elapsed) const;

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
    // behind one a period (negative: ahead), when the next probe begins and
    // when the current one began with how many frames since, and how many
    // of them a refresh period after the one before.
    Clock::time_point m_due;
    Clock::duration m_behind;
    Clock::time_point m_nextProbe;
    Clock::time_point m_probeStart;
    int m_probeFrames;
    int m_probeHeld;
    // How late sleeps have lately ended, and whether the pacer asked for one
    // after the last swap and when it was to end.
    Clock::duration m_oversleep;
    bool m_slept;
    Clock::time_point m_woke;
};
