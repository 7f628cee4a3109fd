#pragma once

#include <chrono>

// Keeps buffer swaps at most one display refresh apart where the driver does
// not. A driver that synchronises swaps with the refresh already returns
// them one refresh apart, and a wait of the pacer's on top would only make a
// frame miss its refresh: the rate the display reports is a whole number of
// hertz (59.94 Hz comes as 59 or 60), so a period counted from it drifts
// against the real refresh. So the pacer waits only once it has seen swaps
// return early, several in a row (software drivers, virtual displays,
// drivers that ignore the swap interval), and then waits out the rest of
// each period, so the world never runs faster than the display shows it. It
// stops waiting again as soon as a swap itself blocks for half a period: the
// driver has begun to synchronise.
class SwapPacer
{
public:
    using Clock = std::chrono::steady_clock;

    // Swaps in a row, each returned less than three quarters of a period
    // after the one before, that show the driver does not wait. More than
    // a driver queues at the start (up to three frames) before it blocks.
    static constexpr int EARLY_SWAPS_TO_PACE = 8;

    // Refresh rate
    // p_hertz as the display reports it; 0 or less means unknown, taken as 60.
    explicit SwapPacer(int p_hertz = 0);
    void SetRefreshRate(int p_hertz);
    Clock::duration Period() const;

    // Pacing
    // Called after every swap, with when it was asked for (p_swapped) and
    // when it returned (p_returned): how long to wait before the next frame
    // begins; zero while the driver is seen to wait for the refresh itself.
    // While pacing, a frame that ran a little late is made up by a shorter
    // wait after the next; one more than a period late starts the count
    // afresh rather than hurrying the frames after it.
    Clock::duration AfterSwap(Clock::time_point p_swapped, Clock::time_point p_returned);
    // Forgets the previous swaps and what they showed (a new window).
    void Restart();

private:
    static constexpr int DEFAULT_HERTZ = 60;

    // The wait after a swap that returned at p_now, counted from when the
    // frame was due.
    Clock::duration WaitOut(Clock::time_point p_now);

    Clock::duration m_period;
    // While pacing, when the last frame was due; otherwise when the last
    // swap returned.
    Clock::time_point m_previous;
    bool m_started;
    bool m_pacing;
    int m_earlySwaps;
};
