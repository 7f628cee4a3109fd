/*
 * Reads time from SDL's performance counter, or from a scripted counter while one is installed; a
 * script is in force exactly while its counter function is set. Wait sleeps the calling thread
 * when unscripted, and under a script turns the requested time into counter ticks for the script's
 * wait function.
 */
#include "platform/PerformanceCounter.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace
{
struct CounterScript
{
    std::function<int64_t()> counter;
    int64_t frequency = 0;
    std::function<void(int64_t)> wait;
};

// Function-local so that a counter read during static initialisation is safe.
CounterScript& CurrentScript()
{
    static CounterScript s_script;
    return s_script;
}
}

int64_t PerformanceCounter::Frequency()
{
    const CounterScript& script = CurrentScript();
    if (script.counter)
        return script.frequency;
    return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

int64_t PerformanceCounter::Counter()
{
    const CounterScript& script = CurrentScript();
    if (script.counter)
        return script.counter();
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

void PerformanceCounter::Wait(std::chrono::nanoseconds p_time)
{
    const CounterScript& script = CurrentScript();
    if (!script.counter)
    {
        std::this_thread::sleep_for(p_time);
        return;
    }
    if (script.wait)
        script.wait(p_time.count() / 1000000000 * script.frequency +
                    p_time.count() % 1000000000 * script.frequency / 1000000000);
}

void PerformanceCounter::Script(std::function<int64_t()> p_counter, int64_t p_frequency,
                                std::function<void(int64_t p_ticks)> p_wait)
{
    CounterScript& script = CurrentScript();
    // A zero frequency would turn every frame time into a division by zero.
    script.frequency = p_frequency > 0 ? p_frequency : 1;
    script.counter = std::move(p_counter);
    script.wait = std::move(p_wait);
}

void PerformanceCounter::Unscript()
{
    CounterScript& script = CurrentScript();
    // Clearing the counter is what sends every call back to SDL.
    script.counter = nullptr;
    script.frequency = 0;
    script.wait = nullptr;
}
