#pragma once
#include <cstdint>
#include <functional>

// The high-resolution counter the frame timer reads. Tests script it so that
// frame times are exact and nothing sleeps.
class PerformanceCounter
{
public:
    // Reading
    static int64_t Frequency();
    static int64_t Counter();

    // Scripting (tests)
    static void Script(std::function<int64_t()> p_counter, int64_t p_frequency);
    static void Unscript();
    // True while a script answers: frames then take no real time.
    static bool IsScripted();
};
