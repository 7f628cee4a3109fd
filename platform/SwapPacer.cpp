#include "platform/SwapPacer.h"

#include <algorithm>

namespace
{
using Seconds = std::chrono::duration<double>;

// How far beyond the costs kept a swap's cost must be to count towards a
// sign: a part of the least or the most, and this much besides.
constexpr double SIGN_BEYOND = 0.25;
constexpr std::chrono::microseconds SIGN_MARGIN{100};

SwapPacer::Clock::duration PeriodOf(double p_hertz)
{
    return std::chrono::duration_cast<SwapPacer::Clock::duration>(Seconds(1.0 / p_hertz));
}
} // namespace

SwapPacer::SwapPacer(int p_hertz)
    : m_period(), m_fastest(), m_slowest(), m_phase(Phase::FREE), m_started(false), m_returned(), m_ahead(0.0), m_due(),
      m_behind(), m_nextProbe(), m_probeStart(), m_probeFrames(0), m_heldRun(0), m_costs(), m_costCount(0),
      m_costNext(0), m_beyond(), m_beyondCount(0), m_oversleep(), m_slept(false), m_woke()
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
    StopPacing();
}

SwapPacer::Clock::duration SwapPacer::Periods(double p_count) const
{
    return std::chrono::duration_cast<Clock::duration>(m_period * p_count);
}

double SwapPacer::Beyond(double p_frames, Clock::duration p_elapsed) const
{
    return p_frames - Seconds(p_elapsed) / Seconds(m_fastest);
}

SwapPacer::Clock::duration SwapPacer::AfterSwap(Clock::time_point p_began, Clock::time_point p_asked,
                                                Clock::time_point p_returned)
{
    const Clock::time_point previous = m_returned;
    m_returned = p_returned;
    if (!m_started)
    {
        m_started = true;
        return Clock::duration::zero();
    }
    if (m_phase == Phase::FREE)
    {
        // A driver that waits drains its queue at most one frame a refresh,
        // so it can never be more than its queue ahead of the fastest
        // refresh.
        m_ahead = std::max(0.0, Beyond(m_ahead, p_returned - previous)) + 1.0;
        if (m_ahead < PROOF)
            return Clock::duration::zero();
        StartPacing(p_began);
    }
    else if (m_phase == Phase::PACING && Sign(p_returned - p_asked))
    {
        StartProbe();
    }
    return Paced(p_began, p_returned - previous);
}

void SwapPacer::StartPacing(Clock::time_point p_began)
{
    m_phase = Phase::PACING;
    m_due = p_began;
    m_behind = Clock::duration::zero();
    m_nextProbe = m_returned + PROBE_EVERY;
    m_oversleep = Clock::duration::zero();
    m_slept = false;
    // What the swaps cost behind a driver that waited says nothing of
    // this one.
    ForgetCosts();
}

void SwapPacer::StopPacing()
{
    m_phase = Phase::FREE;
    m_ahead = 0.0;
    m_slept = false;
}

void SwapPacer::StartProbe()
{
    // Falling behind first keeps the frames the run gains from crowding
    // into one second.
    m_phase = Phase::LEADING;
    m_behind -= Periods(PROBE_LEAD);
}

bool SwapPacer::Probed(Clock::duration p_sinceLast)
{
    ++m_probeFrames;
    // A driver that waits, its queue full, returns swaps on its refresh's
    // grid.
    const Clock::duration jitter = Periods(HELD_WITHIN);
    const bool held = p_sinceLast >= m_fastest - jitter && p_sinceLast <= m_slowest + jitter;
    m_heldRun = held ? m_heldRun + 1 : 0;
    if (m_heldRun >= HELD_RUN)
    {
        StopPacing();
        return false;
    }
    // Ahead of any refresh: the driver does not wait. Neither that nor
    // held within PROBE_MOST frames: they were slow of themselves.
    if (Beyond(m_probeFrames, m_returned - m_probeStart) >= PROOF || m_probeFrames >= PROBE_MOST)
    {
        m_phase = Phase::PACING;
        m_nextProbe = m_returned + PROBE_EVERY;
    }
    return true;
}

SwapPacer::Clock::duration SwapPacer::Paced(Clock::time_point p_began, Clock::duration p_sinceLast)
{
    if (m_phase == Phase::PROBING && !Probed(p_sinceLast))
        return Clock::duration::zero();
    if (m_slept)
    {
        // The middle, not the mean: a sleep that ended far too late (a
        // load) is made up as a late frame, not by every wait after it.
        const Clock::duration step = m_period / OVERSLEEP_STEP;
        m_oversleep =
            p_began - m_woke > m_oversleep ? m_oversleep + step : std::max(m_oversleep - step, Clock::duration::zero());
    }
    // A frame that began after its due time (a sleep that overslept) or
    // ran past the next one's counts towards the frames behind, made up by
    // the shorter waits after it.
    FellBehind(p_began - m_due);
    m_due = std::max(m_due, p_began);

    if (m_phase == Phase::PACING && m_returned >= m_nextProbe)
        StartProbe();
    if (m_phase == Phase::LEADING && m_behind >= Clock::duration::zero())
    {
        m_phase = Phase::PROBING;
        m_probeStart = m_returned;
        m_probeFrames = 0;
        m_heldRun = 0;
    }

    Clock::duration step = Periods(PROBE);
    if (m_phase != Phase::PROBING)
    {
        // Frames behind are made up, frames ahead given back, a little a
        // frame.
        step = m_period - std::clamp(m_behind, m_period - Periods(SLOW_DOWN), m_period - Periods(CATCH_UP));
    }
    m_behind += step - m_period;
    // Counted from when this frame was due, not from when it ended, so the
    // rate holds on average.
    Clock::time_point next = m_due + step;
    FellBehind(m_returned - next);
    next = std::max(next, m_returned);
    m_due = next;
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
    // up by a run of short frames; so are frames behind beyond it. What is
    // to be given back still is.
    const Clock::duration most = Periods(MAKE_UP_MOST);
    if (p_late > most)
    {
        m_behind = std::min(m_behind, Clock::duration::zero());
        return;
    }
    m_behind = std::min(m_behind + p_late, std::max(m_behind, most));
}

bool SwapPacer::Sign(Clock::duration p_cost)
{
    bool beyond = false;
    if (m_costCount == COSTS_KEPT)
    {
        const auto [least, most] = std::minmax_element(m_costs.begin(), m_costs.end());
        const auto margin = [](Clock::duration p_bound) {
            return std::chrono::duration_cast<Clock::duration>(p_bound * SIGN_BEYOND) + SIGN_MARGIN;
        };
        beyond = p_cost < *least - margin(*least) || p_cost > *most + margin(*most);
    }
    const auto keep = [this](Clock::duration p_kept) {
        m_costs[static_cast<size_t>(m_costNext)] = p_kept;
        m_costNext = (m_costNext + 1) % COSTS_KEPT;
        m_costCount = std::min(m_costCount + 1, COSTS_KEPT);
    };
    if (beyond)
        m_beyond[static_cast<size_t>(m_beyondCount++)] = p_cost;
    // A run beyond the costs kept that ends short of a sign was noise; one
    // that makes a sign is what the swaps cost from now on. Either way it
    // is kept.
    if (beyond && m_beyondCount < SIGN_RUN)
        return false;
    for (int i = 0; i < m_beyondCount; ++i)
        keep(m_beyond[static_cast<size_t>(i)]);
    m_beyondCount = 0;
    if (beyond)
        return true;
    keep(p_cost);
    return false;
}

void SwapPacer::ForgetCosts()
{
    m_costCount = 0;
    m_costNext = 0;
    m_beyondCount = 0;
}
