#include "platform/SwapPacer.h"

SwapPacer::SwapPacer(int p_hertz) : m_period(), m_previous(), m_started(false)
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

SwapPacer::Clock::duration SwapPacer::AfterSwap(Clock::time_point p_now)
{
    if (!m_started)
    {
        m_started = true;
        m_previous = p_now;
        return Clock::duration::zero();
    }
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
}
