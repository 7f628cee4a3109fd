#pragma once
#include <cstdint>

// The frame timer: the time between two ticks in seconds, read from the
// high-resolution counter (which tests script).
class Timer
{
public:
    // Lifetime
    Timer();

    // Timing
    // Reads the frequency and the counter; the first Tick measures from here.
    bool Start();
    // Seconds since the previous tick (or since Start).
    float Tick();
    // 1 / the last interval.
    float GetFramesPerSecond() const;

private:
    int64_t m_frequency;
    int64_t m_previousCount;
    int64_t m_currentCount;
    float m_lastInterval;
};
