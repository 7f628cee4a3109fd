#pragma once

#include "content/Colour.h"
#include "content/RgbImage.h"

#include <string>
#include <vector>

// Draws the animation frames of the ship hulls: a top-down hull, nose up,
// lit from the upper left, with glowing engine flames below it. Each hull
// gets a pair of still frames (short and long flame, which the game
// alternates faster as the ship speeds up) and graded pairs for turning
// left and right, in which the hull banks into the turn and the outer
// engines burn harder.
class HullArt
{
public:
    // The hull fills this share of the frame's height from the top; the
    // flames burn below it.
    static constexpr float HULL_SHARE = 0.72f;

    // One hull's look. Shape points are in hull units: u across from the
    // centre line (-1 left edge, 1 right edge), v along from the nose (0) to
    // the tail (1).
    struct Point
    {
        float u;
        float v;
    };

    struct Design
    {
        int width = 64;
        int height = 64;
        // The right half of the outline from the nose round to the tail on
        // the centre line; the left half is its mirror.
        std::vector<Point> outline;
        // Right-hand accent panels (mirrored), painted in the accent colour.
        std::vector<std::vector<Point>> panels;
        Colour body;
        Colour accent;
        Colour flame;
        // Cockpit: centre along the hull, half-width and half-length (hull units).
        float cockpitV = 0.3f;
        float cockpitU = 0.12f;
        float cockpitLength = 0.1f;
        // Engine nozzles across the tail (u of each), their half-width and
        // where along the hull they end.
        std::vector<float> engines;
        float nozzleU = 0.1f;
        float tailV = 1.0f;
    };

    // One frame: p_bank from -1 (hardest left turn) through 0 (straight) to
    // 1 (hardest right turn).
    static RgbImage Frame(const Design& p_design, float p_bank, bool p_longFlame);

    // Writes every frame of a hull under p_basePath (a real path without the
    // suffix): "_short_still0000.bmp", "_long_still0000.bmp" and, for each of
    // p_grades turn grades, "_short_left%04d.bmp", "_long_left%04d.bmp",
    // "_short_right%04d.bmp" and "_long_right%04d.bmp". False when a file
    // cannot be written.
    static bool WriteFrames(const std::string& p_basePath, const Design& p_design, int p_grades);
};
