/*
 * Evaluates piecewise-linear curves from points taken in time order, holding the last value after
 * the end.
 */
#include "content/Envelope.h"

#include <cstddef>
#include <utility>

Envelope::Envelope(std::vector<Point> p_points) : m_points(std::move(p_points))
{
}

Envelope Envelope::Adsr(float p_attack, float p_decay, float p_sustain, float p_hold, float p_release)
{
    const float decayEnd = p_attack + p_decay;
    // Release starts at the later of p_hold and the decay end. For example, with attack 0.01,
    // decay 0.1 and hold 0.05, the fade starts at 0.11.
    const float releaseStart = p_hold > decayEnd ? p_hold : decayEnd;
    return Envelope({{0.0f, 0.0f},
                     {p_attack, 1.0f},
                     {decayEnd, p_sustain},
                     {releaseStart, p_sustain},
                     {releaseStart + p_release, 0.0f}});
}

float Envelope::At(float p_time) const
{
    if (m_points.empty())
        return 0.0f;
    if (p_time < m_points.front().time)
        return 0.0f;
    for (size_t i = 1; i < m_points.size(); ++i)
    {
        if (p_time < m_points[i].time)
        {
            const Point& a = m_points[i - 1];
            const Point& b = m_points[i];
            const float span = b.time - a.time;
            // A zero-length segment jumps straight to its end value instead of dividing by zero.
            return span > 0.0f ? a.value + (b.value - a.value) * (p_time - a.time) / span : b.value;
        }
    }
    // Reached at or after the last point's time.
    return m_points.back().value;
}

float Envelope::Length() const
{
    return m_points.empty() ? 0.0f : m_points.back().time;
}
