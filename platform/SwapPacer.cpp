#include "platform/SwapPacer.h"

#include <algorithm>

SwapPacer::SwapPacer(double p_hertz, bool p_exact)
    : m_period(), m_fastest(), m_phase(Phase::FREE), m_started(false), m_returned(), m_ahead(0.0), m_due(),
      m_behind(), m_nextProbe(), m_probeStart(), m_probeFrames(0)
{
    SetRefreshRate(p_hertz, p_exact);
}

void SwapPacer::SetRefreshRate(double p_hertz, bool p_exact)
{
    const double hertz = p_hertz > 0.0 ? p_hertz : DEFAULT_HERTZ;
    // A whole number is the rate rounded or cut off; timings are read to a
    // few parts in a thousand.
    const double fastest = p_exact ? hertz * 1.002 : hertz + 1.0;
    m_period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hertz));
    m_fastest = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fastest));
}

SwapPacer::Clock::duration SwapPacer::Period() const
{
    return m_period;
}

bool SwapPacer::IsPacing() const
{
    return m_phase != Phase::FREE;
}

void SwapPacer::Restart()
{
    m_started = false;
    m_phase = Phase::FREE;
    m_ahead = 0.0;
}

SwapPacer::Clock::duration SwapPacer::Periods(double p_count) const
{
    return std::chrono::duration_cast<Clock::duration>(m_period * p_count);
}

double SwapPacer::Beyond(double p_frames, Clock::duration p_elapsed) const
{
    return p_frames - std::chrono::duration<double>(p_elapsed) / std::chrono::duration<double>(m_fastest);
}

SwapPacer::Clock::duration SwapPacer::AfterSwap(Clock::time_point p_returned)
{
    const Clock::time_point previous = m_returned;
    m_returned = p_returned;
    if (!m_started)
    {
        m_started = true;
        return Clock::duration::zero();
    }
    if (m_phase != Phase::FREE)
        return Paced(p_returned);
    // A driver that waits drains its queue at most one frame a refresh, so
    // it can never be more than its queue ahead of the fastest refresh.
    m_ahead = std::max(0.0, Beyond(m_ahead, p_returned - previous)) + 1.0;
    if (m_ahead < PROOF)
        return Clock::duration::zero();
    m_phase = Phase::PACING;
    // Unpaced, this frame began when the swap before it returned.
    m_due = previous;
    m_behind = Clock::duration::zero();
    m_nextProbe = p_returned + PROBE_EVERY;
    return Paced(p_returned);
}

SwapPacer::Clock::duration SwapPacer::Paced(Clock::time_point p_returned)
{
    if (m_phase == Phase::PROBING)
    {
        ++m_probeFrames;
        if (Beyond(m_probeFrames, p_returned - m_probeStart) >= PROOF)
        {
            m_phase = Phase::PACING;
        }
        else if (p_returned - m_probeStart >= PROBE_LONGEST)
        {
            // The driver held the frames back to its refresh: it waits.
            m_phase = Phase::FREE;
            m_ahead = 0.0;
            return Clock::duration::zero();
        }
    }
    Clock::duration step = m_period;
    switch (m_phase)
    {
    case Phase::SLOWING:
        step = Periods(SLOW_DOWN);
        break;
    case Phase::PROBING:
        step = Periods(PROBE);
        break;
    default:
        // Frames behind are made up, frames ahead given back, a little a
        // frame.
        step = m_period - std::clamp(m_behind, m_period - Periods(SLOW_DOWN), m_period - Periods(CATCH_UP));
        break;
    }
    m_behind += step - m_period;
    // Counted from when this frame was due, not from when it began or ended,
    // so an oversleep or a slow frame is taken off the next wait. A frame
    // that ran into the next one's time counts towards the frames behind;
    // one more than a period late is a stall, forgotten rather than made up
    // by a burst.
    Clock::time_point next = m_due + step;
    const Clock::duration late = p_returned - next;
    if (late > m_period)
        m_behind = Clock::duration::zero();
    else if (late > Clock::duration::zero())
        m_behind = m_phase == Phase::PACING ? std::min(m_behind + late, std::max(m_behind, m_period)) : m_behind + late;
    next = std::max(next, p_returned);
    m_due = next;
    if (m_phase == Phase::PACING && p_returned >= m_nextProbe)
        m_phase = Phase::SLOWING;
    if (m_phase == Phase::SLOWING && m_behind >= Periods(SLOW_BY))
    {
        m_phase = Phase::PROBING;
        m_probeStart = p_returned;
        m_probeFrames = 0;
        m_nextProbe = p_returned + PROBE_EVERY;
    }
    return next - p_returned;
}
