#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

// The high-resolution counter the frame timer reads, and the waits the frame
// pacer asks for. Tests script it so that frame times are exact and nothing
// sleeps.
class PerformanceCounter
{
public:
    // Reading
    static int64_t Frequency();
    static int64_t Counter();

    // Waiting: a sleep; under a script, what the script does with the
    // ticks (without a way of its own, nothing: no time passes).
    static void Wait(std::chrono::nanoseconds p_time);

    // Scripting (tests)
    static void Script(std::function<int64_t()> p_counter, int64_t p_frequency,
                       std::function<void(int64_t p_ticks)> p_wait = nullptr);
    static void Unscript();
};
