#pragma once

// A linear colour with straight (not premultiplied) alpha, each channel 0..1.
// The canvas works in these; only the final picture is cut to bytes.
struct Colour
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Colour FromBytes(int p_r, int p_g, int p_b, float p_a = 1.0f)
    {
        return Colour{static_cast<float>(p_r) / 255.0f, static_cast<float>(p_g) / 255.0f,
                      static_cast<float>(p_b) / 255.0f, p_a};
    }

    constexpr Colour WithAlpha(float p_a) const { return Colour{r, g, b, p_a}; }

    constexpr Colour Scaled(float p_factor) const { return Colour{r * p_factor, g * p_factor, b * p_factor, a}; }

    // Straight interpolation of every channel, alpha included.
    static constexpr Colour Mix(const Colour& p_from, const Colour& p_to, float p_t)
    {
        return Colour{p_from.r + (p_to.r - p_from.r) * p_t, p_from.g + (p_to.g - p_from.g) * p_t,
                      p_from.b + (p_to.b - p_from.b) * p_t, p_from.a + (p_to.a - p_from.a) * p_t};
    }
};
