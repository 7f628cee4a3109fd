#include "platform/SwapPacer.h"

#include <algorithm>

namespace
{
using Seconds = std::chrono::duration<double>;

SwapPacer::Clock::duration PeriodOf(double p_hertz)
{
    return std::chrono::duration_cast<SwapPacer::Clock::duration>(Seconds(1.0 / p_hertz));
}
} // namespace

SwapPacer::SwapPacer(int p_hertz)
    : m_period(), m_fastest(), m_slowest(), m_phase(Phase::FREE), m_started(false), m_returned(), m_ahead(0.0), m_due(),
      m_behind(), m_nextProbe(), m_probeStart(), m_probeFrames(0), m_probeHeld(0), m_oversleep(), m_slept(false),
      m_woke()
{
    SetRefreshRate(p_hertz);
}

void SwapPacer::SetRefreshRate(int p_hertz)
{
    const double hertz = p_hertz > 0 ? p_hertz : DEFAULT_HERTZ;
    m_period = PeriodOf(hertz);
    // The whole number is the real rate cut off or rounded.
    m_fastest = PeriodOf(hertz + 1.0);
    m_slowest = PeriodOf(hertz - 0.5);
}

SwapPacer::Clock::duration SwapPacer::Period() const
{
    return m_period;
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
    return p_frames - Seconds(p_elapsed) / Seconds(m_fastest);
}

SwapPacer::Clock::duration SwapPacer::AfterSwap(Clock::time_point p_began, Clock::time_point p_returned)
{
    const Clock::time_point previous = m_returned;
    m_returned = p_returned;
    if (!m_started)
    {
        m_started = true;
        return Clock::duration::zero();
    }
    if (m_phase != Phase::FREE)
        return Paced(p_began, p_returned - previous);
    m_oversleep = Clock::duration::zero();
    m_slept = false;
    // A driver that waits drains its queue at most one frame a refresh, so
    // it can never be more than its queue ahead of the fastest refresh.
    m_ahead = std::max(0.0, Beyond(m_ahead, p_returned - previous)) + 1.0;
    if (m_ahead < PROOF)
        return Clock::duration::zero();
    m_phase = Phase::PACING;
    m_due = p_began;
    m_behind = Clock::duration::zero();
    m_nextProbe = p_returned + PROBE_EVERY;
    return Paced(p_began, p_returned - previous);
}

SwapPacer::Clock::duration SwapPacer::Paced(Clock::time_point p_began, Clock::duration p_sinceLast)
{
    if (m_phase == Phase::PROBING)
    {
        ++m_probeFrames;
        // A driver that waits returns swaps on its refresh's grid.
        const Clock::duration jitter = Periods(HELD_WITHIN);
        if (p_sinceLast >= m_fastest - jitter && p_sinceLast <= m_slowest + jitter)
            ++m_probeHeld;
        if (Beyond(m_probeFrames, m_returned - m_probeStart) >= PROOF)
        {
            m_phase = Phase::PACING;
        }
        else if (m_returned - m_probeStart >= PROBE_LONGEST)
        {
            // Frames that came no faster, and not one a refresh apart, were
            // slow of themselves: pacing them waits for nothing, and goes on
            // for when they are fast again, with a probe a whole PROBE_EVERY
            // later.
            m_phase = Phase::PACING;
            m_nextProbe = m_returned + PROBE_EVERY;
            if (m_probeHeld >= m_probeFrames * 3 / 4)
            {
                m_phase = Phase::FREE;
                m_ahead = 0.0;
                return Clock::duration::zero();
            }
        }
    }
    if (m_slept)
    {
        const Clock::duration overslept = std::clamp<Clock::duration>(p_began - m_woke, {}, m_period / 2);
        m_oversleep += (overslept - m_oversleep) / OVERSLEEP_WEIGHT;
    }
    // A frame that began after its due time (a sleep that overslept) or
    // ran past the next one's counts towards the frames behind, made up by
    // the shorter waits after it.
    FellBehind(p_began - m_due);
    m_due = std::max(m_due, p_began);

    Clock::duration step = m_period;
    switch (m_phase)
    {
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
    // Counted from when this frame was due, not from when it ended, so the
    // rate holds on average.
    Clock::time_point next = m_due + step;
    FellBehind(m_returned - next);
    next = std::max(next, m_returned);
    m_due = next;
    if (m_phase == Phase::PACING && m_returned >= m_nextProbe)
    {
        m_phase = Phase::PROBING;
        m_probeStart = m_returned;
        m_probeFrames = 0;
        m_probeHeld = 0;
        m_nextProbe = m_returned + PROBE_EVERY;
    }
    // Sleeps end late, on a loaded machine by milliseconds: the wait is cut
    // by how late they have lately ended.
    const Clock::duration wait = std::max(next - m_returned - m_oversleep, Clock::duration::zero());
    m_slept = wait > Clock::duration::zero();
    m_woke = m_returned + wait;
    return wait;
}

void SwapPacer::FellBehind(Clock::duration p_late)
{
    if (p_late <= Clock::duration::zero())
        return;
    // A frame later than MAKE_UP_MOST is a stall, forgotten rather than made
    // up by a run of short waits; so are frames behind beyond it. A slowing
    // down or a probe keeps what it has set out to do.
    const Clock::duration most = MAKE_UP_MOST;
    if (m_phase != Phase::PACING)
    {
        if (p_late <= most)
            m_behind += p_late;
        return;
    }
    m_behind = p_late > most ? Clock::duration::zero() : std::min(m_behind + p_late, std::max(m_behind, most));
}
