/*
 * Paints a space backdrop onto a canvas in four passes: a vertical gradient fill, an additive
 * nebula, additive stars, then a darkening vignette. All randomness comes from Style::seed, so the
 * same style always gives the same picture. The nebula uses noises seeded with seed, seed+1 and
 * seed+2, and the stars use a separate generator. The nebula is computed on a coarse grid and
 * stretched bilinearly to full size.
 */
#include "content/SpaceBackdrop.h"

#include "content/SeededRandom.h"
#include "content/ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Hermite ease: 0 at or below p_edge0, 1 at or above p_edge1, an S-curve between (t=0.25 gives
// 0.15625, t=0.5 gives 0.5). The two edges must differ, since their difference is a divisor.
float SmoothStep(float p_edge0, float p_edge1, float p_x)
{
    const float t = std::clamp((p_x - p_edge0) / (p_edge1 - p_edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The nebula varies slowly, so it is worked out on a coarse grid and
// stretched; this keeps a full-screen picture quick to make.
constexpr int NEBULA_STEP = 4;
} // namespace

// The order matters: nebula and stars are added onto the gradient with ADD blending, and the
// vignette comes last so it darkens everything beneath it.
void SpaceBackdrop::Draw(Canvas& p_canvas, const Style& p_style)
{
    const float height = static_cast<float>(p_canvas.Height());
    p_canvas.Fill(Paint::Linear(0.0f, 0.0f, p_style.top, 0.0f, height, p_style.bottom));
    Nebula(p_canvas, p_style);
    Stars(p_canvas, p_style);
    Vignette(p_canvas);
}

void SpaceBackdrop::Nebula(Canvas& p_canvas, const Style& p_style)
{
    const ValueNoise shape(p_style.seed);
    const ValueNoise warp(p_style.seed + 1);
    const ValueNoise dust(p_style.seed + 2);
    const int width = p_canvas.Width();
    const int height = p_canvas.Height();
    // The +2 columns keep gx+1 in range for the last pixel when the width is not a multiple of the
    // step: at width 1002, pixel 1001 has gx 250 and reads column 251, and the grid has 252
    // columns.
    const int gridW = width / NEBULA_STEP + 2;
    const int gridH = height / NEBULA_STEP + 2;
    // Noise coordinates span nebulaScale across the screen width whatever the resolution: with
    // nebulaScale 3, x runs from 0 to about 3 at the right edge.
    const float scale = p_style.nebulaScale / static_cast<float>(width);
    std::vector<Colour> grid(static_cast<size_t>(gridW) * static_cast<size_t>(gridH));
    for (int gy = 0; gy < gridH; ++gy)
        for (int gx = 0; gx < gridW; ++gx)
        {
            const float x = static_cast<float>(gx * NEBULA_STEP) * scale;
            const float y = static_cast<float>(gy * NEBULA_STEP) * scale;
            // Warping the lookup by another noise gives the gas its swirls.
            const float wx = x + 1.6f * warp.Fractal(x * 0.7f, y * 0.7f, 3);
            const float wy = y + 1.6f * warp.Fractal(x * 0.7f + 5.2f, y * 0.7f + 1.3f, 3);
            const float gas = SmoothStep(0.38f, 0.82f, shape.Fractal(wx, wy, 5));
            // Where the dust noise is high, the dust lanes cut the gas's density by up to 70%.
            const float lanes = SmoothStep(0.5f, 0.75f, dust.Fractal(x * 1.8f, y * 1.8f, 4));
            const float density = gas * (1.0f - 0.7f * lanes);
            // Because heat is eased again from gas, only the densest gas reaches nebulaInner and
            // thin gas stays near nebulaOuter.
            const float heat = SmoothStep(0.3f, 0.9f, gas);
            Colour colour = Colour::Mix(p_style.nebulaOuter, p_style.nebulaInner, heat);
            colour = colour.Scaled(density * p_style.nebulaStrength);
            grid[static_cast<size_t>(gy) * static_cast<size_t>(gridW) + static_cast<size_t>(gx)] = colour;
        }
    for (int y = 0; y < height; ++y)
    {
        const int gy = y / NEBULA_STEP;
        // This is the fraction within a grid cell: y=6 with step 4 gives gy 1 and ty 0.5.
        const float ty = static_cast<float>(y % NEBULA_STEP) / NEBULA_STEP;
        for (int x = 0; x < width; ++x)
        {
            const int gx = x / NEBULA_STEP;
            const float tx = static_cast<float>(x % NEBULA_STEP) / NEBULA_STEP;
            auto at = [&](int p_x, int p_y) {
                return grid[static_cast<size_t>(p_y) * static_cast<size_t>(gridW) + static_cast<size_t>(p_x)];
            };
            const Colour top = Colour::Mix(at(gx, gy), at(gx + 1, gy), tx);
            const Colour bottom = Colour::Mix(at(gx, gy + 1), at(gx + 1, gy + 1), tx);
            const Colour colour = Colour::Mix(top, bottom, ty);
            // Alpha is forced to 1 and the blend is additive, so the nebula only brightens the
            // gradient beneath it.
            p_canvas.BlendPixel(x, y, Colour{colour.r, colour.g, colour.b, 1.0f}, 1.0f, Canvas::Blend::ADD);
        }
    }
}

void SpaceBackdrop::Stars(Canvas& p_canvas, const Style& p_style)
{
    SeededRandom random(p_style.seed * 31 + 7);
    const float width = static_cast<float>(p_canvas.Width());
    const float height = static_cast<float>(p_canvas.Height());
    // Star colours from hot blue-white to warm yellow.
    const Colour tints[] = {Colour{0.75f, 0.85f, 1.0f}, Colour{1.0f, 1.0f, 1.0f}, Colour{1.0f, 0.93f, 0.8f},
                            Colour{1.0f, 0.85f, 0.7f}, Colour{0.85f, 0.9f, 1.0f}};
    for (int i = 0; i < p_style.stars; ++i)
    {
        const float x = random.Range(0.0f, width);
        const float y = random.Range(0.0f, height);
        // Most stars are faint; a few are bright.
        const float brightness = std::pow(random.NextFloat(), 3.0f);
        const Colour tint = tints[random.RangeInt(0, 4)];
        // Radius runs from 0.35 px for the faintest stars to 1.25 px for the brightest.
        const float radius = 0.35f + 0.9f * brightness;
        p_canvas.FillCircle(x, y, radius, tint.WithAlpha(0.35f + 0.65f * std::sqrt(brightness)), Canvas::Blend::ADD);
        if (brightness > 0.45f)
            p_canvas.Glow(x, y, 2.0f + 5.0f * brightness, tint.Scaled(0.35f * brightness));
        if (brightness > 0.93f)
        {
            // Diffraction spikes on the brightest few.
            const float reach = 10.0f + 22.0f * brightness;
            // The radial paint fades from 0.8 alpha at the star to 0 at reach, so each spike
            // tapers out.
            const Paint flare = Paint::Radial(x, y, reach, tint.WithAlpha(0.8f), tint.WithAlpha(0.0f));
            p_canvas.DrawLine(x - reach, y, x + reach, y, 1.0f, flare, Canvas::Blend::ADD);
            p_canvas.DrawLine(x, y - reach, x, y + reach, 1.0f, flare, Canvas::Blend::ADD);
        }
    }
}

void SpaceBackdrop::Vignette(Canvas& p_canvas)
{
    const float halfW = static_cast<float>(p_canvas.Width()) * 0.5f;
    const float halfH = static_cast<float>(p_canvas.Height()) * 0.5f;
    // Distances are normalised by the half-diagonal, so the centre is 0 and the corners are 1.
    const float inverseRadius = 1.0f / std::hypot(halfW, halfH);
    const Colour black{0.0f, 0.0f, 0.0f, 1.0f};
    for (int y = 0; y < p_canvas.Height(); ++y)
        for (int x = 0; x < p_canvas.Width(); ++x)
        {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - halfW, static_cast<float>(y) + 0.5f - halfH) * inverseRadius;
            // Darkening starts at 60% of the half-diagonal and rises linearly to 0.6 opacity at
            // the corners; distance 0.8 gives 0.3.
            if (distance > 0.6f)
                p_canvas.BlendPixel(x, y, black, 0.6f * (distance - 0.6f) / 0.4f);
        }
}
