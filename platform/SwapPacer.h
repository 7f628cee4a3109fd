#pragma once

#include <chrono>

// Holds buffer swaps to the display's refresh rate behind a driver that does
// not wait for the refresh, and adds no wait behind one that does. Only how
// many swaps come back in how much time tells them apart: a driver that waits
// takes at most one frame a refresh plus the few it queues (MOST_QUEUED),
// whatever its swaps cost; one that does not takes more.
// - Not pacing (at the start, and behind a driver that waits): never a wait.
//   Once the swaps have got PROOF frames ahead of the fastest refresh the
//   display could have, the driver does not wait and pacing begins.
// - Pacing: frames begin one period apart, a late frame made up by waits of
//   no less than CATCH_UP periods and a stall of more than a period forgotten.
//   Every PROBE_EVERY the pacer probes whether the driver has begun to wait:
//   it first falls SLOW_BY periods behind (frames SLOW_DOWN periods apart),
//   then runs frames PROBE periods apart, so no stretch of play runs above the
//   rate. When those get PROOF frames ahead, pacing goes on; when they do not
//   within PROBE_LONGEST, the driver is holding them back and pacing stops.
// The rate is the display's exact one where known, else its whole number of
// hertz, which may stand for up to one hertz more (59.94 Hz comes as 59).
class SwapPacer
{
public:
    using Clock = std::chrono::steady_clock;

    // How the driver is told apart
    // The most frames a driver that waits queues before its swaps block.
    static constexpr int MOST_QUEUED = 3;
    // Frames ahead of the refresh that only a driver that does not wait takes.
    static constexpr double PROOF = MOST_QUEUED + 2;

    // Pacing, in refresh periods
    static constexpr double CATCH_UP = 0.8;
    static constexpr double SLOW_DOWN = 1.25;
    static constexpr double SLOW_BY = PROOF + 0.5;
    static constexpr double PROBE = 0.6;
    static constexpr std::chrono::milliseconds PROBE_EVERY{1000};
    static constexpr std::chrono::milliseconds PROBE_LONGEST{1000};

    // Refresh rate
    // p_hertz 0 or less means unknown, taken as 60. p_exact says it comes from
    // the display mode's timings rather than as a whole number.
    explicit SwapPacer(double p_hertz = 0.0, bool p_exact = false);
    void SetRefreshRate(double p_hertz, bool p_exact);
    Clock::duration Period() const;

    // Pacing
    // Called after every swap with when it returned: how long to wait before
    // the next frame begins.
    Clock::duration AfterSwap(Clock::time_point p_returned);
    // Whether the pacer takes the driver for one that does not wait.
    bool IsPacing() const;
    // Forgets the previous swaps (a new window): not pacing until proof.
    void Restart();

private:
    enum class Phase
    {
        FREE,
        PACING,
        SLOWING,
        PROBING
    };
    static constexpr double DEFAULT_HERTZ = 60.0;

    Clock::duration Paced(Clock::time_point p_returned);
    Clock::duration Periods(double p_count) const;
    // Frames beyond what the fastest refresh takes in p_elapsed.
    double Beyond(double p_frames, Clock::duration p_elapsed) const;

    Clock::duration m_period;
    // The period of the fastest refresh the display may really have.
    Clock::duration m_fastest;
    Phase m_phase;
    bool m_started;
    Clock::time_point m_returned;
    // Not pacing: frames beyond the fastest refresh since the swaps last fell
    // behind it.
    double m_ahead;
    // Pacing: when the next frame is due to begin, how far the frames are
    // behind one a period (negative: ahead), when the next probe begins and
    // when the current one began with how many frames since.
    Clock::time_point m_due;
    Clock::duration m_behind;
    Clock::time_point m_nextProbe;
    Clock::time_point m_probeStart;
    int m_probeFrames;
};
