#pragma once

#include "content/Colour.h"
#include "content/Paint.h"
#include "content/RgbImage.h"

#include <cstdint>
#include <vector>

// A floating-point RGBA drawing surface for the generated art. Shapes are
// anti-aliased by analytic coverage (a signed distance to the shape's edge at
// each pixel centre), so edges are smooth without super-sampling. Colours are
// kept premultiplied by alpha; a canvas starts fully transparent.
//
// Transparency reaches the bitmap only at the very end (ToKeyedImage): a
// pixel is then either the pure green colour key or a real, un-blended
// colour, so the game's colour key never meets a green-tinted fringe.
class Canvas
{
public:
    struct Point
    {
        float x;
        float y;
    };

    enum class Blend
    {
        OVER, // ordinary painting
        ADD   // light: adds to what is there (glows, stars)
    };

    Canvas(int p_width, int p_height);

    // Size
    int Width() const;
    int Height() const;

    // Whole-surface operations
    void Fill(const Paint& p_paint);
    // Adds +-p_amount of grey noise to every pixel that is not transparent.
    void AddNoise(float p_amount, uint64_t p_seed);
    // Approximately Gaussian blur (three box passes) of about p_radius pixels.
    void Blur(int p_radius);
    // Multiplies every pixel's alpha (and premultiplied colour) by p_factor.
    void Fade(float p_factor);
    // Paints another canvas onto this one with its top-left at (p_x, p_y).
    void Draw(const Canvas& p_source, int p_x, int p_y, Blend p_blend = Blend::OVER);

    // Shapes (coordinates in pixels, (0, 0) the top-left corner of the first pixel)
    void FillRect(float p_x, float p_y, float p_width, float p_height, const Paint& p_paint,
                  Blend p_blend = Blend::OVER);
    void FillRoundedRect(float p_x, float p_y, float p_width, float p_height, float p_radius, const Paint& p_paint,
                         Blend p_blend = Blend::OVER);
    void StrokeRoundedRect(float p_x, float p_y, float p_width, float p_height, float p_radius, float p_lineWidth,
                           const Paint& p_paint, Blend p_blend = Blend::OVER);
    void FillCircle(float p_cx, float p_cy, float p_radius, const Paint& p_paint, Blend p_blend = Blend::OVER);
    void StrokeCircle(float p_cx, float p_cy, float p_radius, float p_lineWidth, const Paint& p_paint,
                      Blend p_blend = Blend::OVER);
    void FillEllipse(float p_cx, float p_cy, float p_rx, float p_ry, const Paint& p_paint, Blend p_blend = Blend::OVER);
    // p_grow moves the edge outwards (or inwards when negative) by that many
    // pixels, for outlines and insets of the same shape.
    void FillPolygon(const std::vector<Point>& p_points, const Paint& p_paint, Blend p_blend = Blend::OVER,
                     float p_grow = 0.0f);
    void StrokePolygon(const std::vector<Point>& p_points, float p_lineWidth, const Paint& p_paint,
                       Blend p_blend = Blend::OVER);
    void DrawLine(float p_x0, float p_y0, float p_x1, float p_y1, float p_lineWidth, const Paint& p_paint,
                  Blend p_blend = Blend::OVER);
    // A soft light: full p_colour at the centre falling off as a Gaussian of
    // about p_radius pixels, added to what is there.
    void Glow(float p_cx, float p_cy, float p_radius, const Colour& p_colour);
    // Darkens towards the edges of an ellipse: black of alpha p_strength at
    // the centre fading to nothing at the rim. Lifts text off a busy sky.
    void Shade(float p_cx, float p_cy, float p_rx, float p_ry, float p_strength);

    // Pixels
    // Blends p_colour into one pixel with a coverage of 0..1 (text uses it).
    void BlendPixel(int p_x, int p_y, const Colour& p_colour, float p_coverage, Blend p_blend = Blend::OVER);
    // The straight (un-premultiplied) colour of a pixel.
    Colour Get(int p_x, int p_y) const;

    // Output
    // Opaque picture: the canvas over black. Pure green is nudged off the key
    // so no pixel of an opaque picture turns transparent in the game.
    RgbImage ToImage() const;
    // Keyed picture: pixels with alpha of at least p_threshold keep their
    // straight colour (nudged off the key), all others become pure green.
    RgbImage ToKeyedImage(float p_threshold = 0.5f) const;

private:
    template <typename DISTANCE>
    void FillShape(float p_minX, float p_minY, float p_maxX, float p_maxY, const DISTANCE& p_distance,
                   const Paint& p_paint, Blend p_blend);
    // A filled rounded rectangle, or its outline when p_lineWidth is 0 or more.
    void RoundedRect(float p_x, float p_y, float p_width, float p_height, float p_radius, float p_lineWidth,
                     const Paint& p_paint, Blend p_blend);
    float* PixelAt(int p_x, int p_y);
    static uint8_t ToByte(float p_value);
    static Rgb OffKey(Rgb p_colour);
    void BoxBlurPass(int p_radius, bool p_horizontal);

    int m_width;
    int m_height;
    std::vector<float> m_pixels; // premultiplied r, g, b, a per pixel, top row first
};
