#pragma once

#include <chrono>

// Keeps buffer swaps at most one display refresh apart. Where the driver
// synchronises the swap with the refresh it already blocks that long and the
// pacer asks for no wait; where swaps return at once (software drivers,
// virtual displays, drivers that ignore the swap interval) it asks the caller
// to wait out the rest of the refresh period, so the world never runs faster
// than the display shows it.
class SwapPacer
{
public:
    using Clock = std::chrono::steady_clock;

    // Refresh rate
    // p_hertz as the display reports it; 0 or less means unknown, taken as 60.
    explicit SwapPacer(int p_hertz = 0);
    void SetRefreshRate(int p_hertz);
    Clock::duration Period() const;

    // Pacing
    // Called right after a swap returned at p_now: how long to wait before
    // the next frame begins. A frame that ran a little late is made up by a
    // shorter wait after the next; one more than a period late starts the
    // count afresh rather than hurrying the frames after it.
    Clock::duration AfterSwap(Clock::time_point p_now);
    // Forgets the previous swap (a new window).
    void Restart();

private:
    static constexpr int DEFAULT_HERTZ = 60;

    Clock::duration m_period;
    Clock::time_point m_previous;
    bool m_started;
};
