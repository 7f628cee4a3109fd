#include "platform/SwapPacer.h"

SwapPacer::SwapPacer(int p_hertz) : m_period(), m_previous(), m_started(false), m_pacing(false), m_earlySwaps(0)
{
    SetRefreshRate(p_hertz);
}

void SwapPacer::SetRefreshRate(int p_hertz)
{
    const int hertz = p_hertz > 0 ? p_hertz : DEFAULT_HERTZ;
    m_period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hertz));
}

SwapPacer::Clock::duration SwapPacer::Period() const
{
    return m_period;
}

SwapPacer::Clock::duration SwapPacer::AfterSwap(Clock::time_point p_swapped, Clock::time_point p_returned)
{
    if (!m_started)
    {
        m_started = true;
        m_previous = p_returned;
        return Clock::duration::zero();
    }
    if (m_pacing)
    {
        // A swap that blocked this long waited for the refresh: the driver
        // paces by itself from now on.
        if (p_returned - p_swapped < m_period / 2)
            return WaitOut(p_returned);
        m_pacing = false;
        m_earlySwaps = 0;
        m_previous = p_returned;
        return Clock::duration::zero();
    }
    // Unpaced, the time between two swaps is the driver's own: a refresh
    // apart when it synchronises (or a slow frame), less when it does not.
    const Clock::time_point before = m_previous;
    m_previous = p_returned;
    if (p_returned - before >= m_period * 3 / 4)
    {
        m_earlySwaps = 0;
        return Clock::duration::zero();
    }
    if (++m_earlySwaps < EARLY_SWAPS_TO_PACE)
        return Clock::duration::zero();
    m_pacing = true;
    m_previous = before;
    return WaitOut(p_returned);
}

SwapPacer::Clock::duration SwapPacer::WaitOut(Clock::time_point p_now)
{
    const Clock::time_point due = m_previous + m_period;
    // Counting from when a frame was due, not from when the sleep ended or
    // the frame finished, so an oversleep or a slow frame is taken off the
    // next wait and the rate holds on average.
    if (p_now < due)
    {
        m_previous = due;
        return due - p_now;
    }
    if (p_now < due + m_period)
    {
        m_previous = due;
        return Clock::duration::zero();
    }
    // More than a whole period behind (a stall, a load): start afresh rather
    // than hurry a burst of frames.
    m_previous = p_now;
    return Clock::duration::zero();
}

void SwapPacer::Restart()
{
    m_started = false;
    m_pacing = false;
    m_earlySwaps = 0;
}
