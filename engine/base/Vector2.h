#pragma once

// A plane vector of two doubles, used for velocities and camera offsets.
// Zero on construction, so a fresh description or camera starts at rest.
struct Vector2
{
    // Construction
    constexpr Vector2() = default;
    constexpr Vector2(double p_x, double p_y) : m_x(p_x), m_y(p_y) {}

    // Components
    double m_x = 0.0;
    double m_y = 0.0;
};
