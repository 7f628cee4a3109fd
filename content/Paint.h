#pragma once

#include "content/Colour.h"

#include <cstddef>
#include <functional>
#include <vector>

// What a shape is filled with: one colour, a linear or radial gradient
// through any number of stops, or any function of the position. Positions
// are canvas pixels.
class Paint
{
public:
    struct Stop
    {
        float t; // 0 at the gradient's start, 1 at its end
        Colour colour;
    };

    // Construction (a colour converts implicitly, so a shape can take one)
    Paint(const Colour& p_colour);
    static Paint Linear(float p_x0, float p_y0, float p_x1, float p_y1, std::vector<Stop> p_stops);
    static Paint Linear(float p_x0, float p_y0, const Colour& p_from, float p_x1, float p_y1, const Colour& p_to);
    static Paint Radial(float p_cx, float p_cy, float p_radius, std::vector<Stop> p_stops);
    static Paint Radial(float p_cx, float p_cy, float p_radius, const Colour& p_inner, const Colour& p_outer);
    static Paint Custom(std::function<Colour(float, float)> p_function);

    // The colour at a point.
    Colour At(float p_x, float p_y) const;

    // The colour along a list of stops (clamped outside the first and last).
    static Colour AlongStops(const std::vector<Stop>& p_stops, float p_t);

private:
    Paint() = default;

    bool m_solid = true;
    Colour m_colour;
    std::function<Colour(float, float)> m_function;
};
