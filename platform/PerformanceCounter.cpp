#include "platform/PerformanceCounter.h"

#include <SDL.h>

#include <utility>

namespace
{
struct CounterScript
{
    std::function<int64_t()> counter;
    int64_t frequency = 0;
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

void PerformanceCounter::Script(std::function<int64_t()> p_counter, int64_t p_frequency)
{
    CounterScript& script = CurrentScript();
    // A zero frequency would turn every frame time into a division by zero.
    script.frequency = p_frequency > 0 ? p_frequency : 1;
    script.counter = std::move(p_counter);
}

void PerformanceCounter::Unscript()
{
    CounterScript& script = CurrentScript();
    script.counter = nullptr;
    script.frequency = 0;
}

bool PerformanceCounter::IsScripted()
{
    return static_cast<bool>(CurrentScript().counter);
}
