/*
 * Start records the counter frequency and a starting count; each Tick makes the current count the
 * previous one and turns their difference into seconds.
 */
#include "engine/base/Timer.h"

#include "platform/PerformanceCounter.h"

Timer::Timer() : m_frequency(0), m_previousCount(0), m_currentCount(0), m_lastInterval(0.0f)
{
}

bool Timer::Start()
{
    m_frequency = PerformanceCounter::Frequency();
    m_currentCount = PerformanceCounter::Counter();
    m_previousCount = m_currentCount;
    return true;
}

float Timer::Tick()
{
    m_previousCount = m_currentCount;
    m_currentCount = PerformanceCounter::Counter();
    // A counter without a frequency would divide by zero; no time passes then.
    if (m_frequency <= 0)
    {
        m_lastInterval = 0.0f;
        return m_lastInterval;
    }
    // For example, a frequency of 1000000 and counts 2000000 then 2016000 give 16000 / 1000000 =
    // 0.016 seconds.
    m_lastInterval =
        static_cast<float>(static_cast<double>(m_currentCount - m_previousCount) / static_cast<double>(m_frequency));
    return m_lastInterval;
}

float Timer::GetFramesPerSecond() const
{
    // A zero interval, as before any tick, gives 0 rather than a division by zero.
    return m_lastInterval > 0.0f ? 1.0f / m_lastInterval : 0.0f;
}
