#pragma once

#include "content/Canvas.h"
#include "content/Colour.h"

#include <cstdint>

// Paints deep space: a dark gradient, a soft two-coloured nebula with dust
// lanes, a field of stars of many sizes (the brightest with glows and
// flares) and a vignette. The full-screen art is painted over it.
class SpaceBackdrop
{
public:
    struct Style
    {
        uint64_t seed;
        Colour top;         // the sky at the top edge
        Colour bottom;      // and at the bottom edge
        Colour nebulaInner; // the nebula's brightest gas
        Colour nebulaOuter; // its fringes
        float nebulaStrength;
        float nebulaScale; // features per screen width
        int stars;
    };

    static void Draw(Canvas& p_canvas, const Style& p_style);

private:
    static void Nebula(Canvas& p_canvas, const Style& p_style);
    static void Stars(Canvas& p_canvas, const Style& p_style);
    static void Vignette(Canvas& p_canvas);
};
