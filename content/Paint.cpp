/*
 * Builds fills that map a canvas position to a colour: either one fixed colour, or a function of
 * the position, which the gradient constructors create through Custom. Linear projects the point
 * onto the start-to-end segment, and Radial divides its distance from the centre by the radius.
 * Both then look the resulting fraction up with AlongStops, which clamps at the ends and
 * interpolates between neighbouring stops.
 */
#include "content/Paint.h"

#include <cmath>
#include <utility>

Paint::Paint(const Colour& p_colour) : m_solid(true), m_colour(p_colour)
{
}

Paint Paint::Linear(float p_x0, float p_y0, float p_x1, float p_y1, std::vector<Stop> p_stops)
{
    const float dx = p_x1 - p_x0;
    const float dy = p_y1 - p_y0;
    const float lengthSquared = dx * dx + dy * dy;
    return Custom([=, stops = std::move(p_stops)](float p_x, float p_y) {
        // Projects the point onto the axis. For example, from (0,0) to (10,0), the point (5,3)
        // gives t = 50/100 = 0.5. A zero-length axis gives t = 0 everywhere, which is the first
        // stop's colour.
        const float t = lengthSquared > 0.0f ? ((p_x - p_x0) * dx + (p_y - p_y0) * dy) / lengthSquared : 0.0f;
        return AlongStops(stops, t);
    });
}

Paint Paint::Linear(float p_x0, float p_y0, const Colour& p_from, float p_x1, float p_y1, const Colour& p_to)
{
    return Linear(p_x0, p_y0, p_x1, p_y1, {{0.0f, p_from}, {1.0f, p_to}});
}

Paint Paint::Radial(float p_cx, float p_cy, float p_radius, std::vector<Stop> p_stops)
{
    return Custom([=, stops = std::move(p_stops)](float p_x, float p_y) {
        const float distance = std::hypot(p_x - p_cx, p_y - p_cy);
        // A zero radius maps every point to t = 1.
        return AlongStops(stops, p_radius > 0.0f ? distance / p_radius : 1.0f);
    });
}

Paint Paint::Radial(float p_cx, float p_cy, float p_radius, const Colour& p_inner, const Colour& p_outer)
{
    return Radial(p_cx, p_cy, p_radius, {{0.0f, p_inner}, {1.0f, p_outer}});
}

Paint Paint::Custom(std::function<Colour(float, float)> p_function)
{
    Paint paint;
    paint.m_solid = false;
    paint.m_function = std::move(p_function);
    return paint;
}

Colour Paint::At(float p_x, float p_y) const
{
    return m_solid ? m_colour : m_function(p_x, p_y);
}

Colour Paint::AlongStops(const std::vector<Stop>& p_stops, float p_t)
{
    if (p_stops.empty())
        return Colour{};
    if (p_t <= p_stops.front().t)
        return p_stops.front().colour;
    // Stops are read as ascending in t, and the first stop whose t reaches p_t ends the search.
    for (size_t i = 1; i < p_stops.size(); ++i)
    {
        if (p_t <= p_stops[i].t)
        {
            const float span = p_stops[i].t - p_stops[i - 1].t;
            // Two stops with the same t give a span of 0, and local = 1 then takes the later
            // colour, which makes a hard edge.
            const float local = span > 0.0f ? (p_t - p_stops[i - 1].t) / span : 1.0f;
            return Colour::Mix(p_stops[i - 1].colour, p_stops[i].colour, local);
        }
    }
    return p_stops.back().colour;
}
