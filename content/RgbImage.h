#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One 8-bit-per-channel colour. Pure green (0, 255, 0) is the game's
// transparent colour key.
struct Rgb
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

// A plain in-memory RGB picture, top row first: what the bitmap writer
// encodes and what tests build their fixtures in.
class RgbImage
{
public:
    // Construction: an empty image, or one filled with a colour.
    RgbImage();
    RgbImage(int p_width, int p_height, Rgb p_fill = Rgb{});

    // Size
    int Width() const;
    int Height() const;

    // Pixels (x to the right, y down; out-of-range reads give black and
    // out-of-range writes are ignored)
    Rgb Get(int p_x, int p_y) const;
    void Set(int p_x, int p_y, Rgb p_colour);
    void Fill(Rgb p_colour);
    const std::vector<Rgb>& Pixels() const;

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};
