#pragma once

#include <vector>

// A loudness (or any control) curve over time: straight segments between
// points, holding the last value after the end. An attack-decay-sustain-
// release shape is one such curve.
class Envelope
{
public:
    struct Point
    {
        float time; // seconds from the start
        float value;
    };

    explicit Envelope(std::vector<Point> p_points);
    // Rises from 0 to 1 in p_attack, falls to p_sustain in p_decay, holds
    // until p_hold seconds have passed and fades to 0 in p_release.
    static Envelope Adsr(float p_attack, float p_decay, float p_sustain, float p_hold, float p_release);

    // The value at a time; 0 before the first point if it is not at 0.
    float At(float p_time) const;
    // The time of the last point.
    float Length() const;

private:
    std::vector<Point> m_points;
};
