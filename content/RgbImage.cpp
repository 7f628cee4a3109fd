/*
 * Keeps a picture as one row-major vector of Rgb, sized width times height when built, with every
 * read and write checked against the bounds first.
 */
#include "content/RgbImage.h"

RgbImage::RgbImage() : m_width(0), m_height(0)
{
}

// Negative sizes become 0, which leaves the pixel vector empty; the product is taken in size_t so
// a large width times height cannot overflow int.
RgbImage::RgbImage(int p_width, int p_height, Rgb p_fill)
    : m_width(p_width > 0 ? p_width : 0), m_height(p_height > 0 ? p_height : 0),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), p_fill)
{
}

int RgbImage::Width() const
{
    return m_width;
}

int RgbImage::Height() const
{
    return m_height;
}

Rgb RgbImage::Get(int p_x, int p_y) const
{
    if (p_x < 0 || p_y < 0 || p_x >= m_width || p_y >= m_height)
        return Rgb{};
    // In a 4-wide image, (1, 2) is element 2 * 4 + 1 = 9.
    return m_pixels[static_cast<size_t>(p_y) * static_cast<size_t>(m_width) + static_cast<size_t>(p_x)];
}

void RgbImage::Set(int p_x, int p_y, Rgb p_colour)
{
    if (p_x < 0 || p_y < 0 || p_x >= m_width || p_y >= m_height)
        return;
    m_pixels[static_cast<size_t>(p_y) * static_cast<size_t>(m_width) + static_cast<size_t>(p_x)] = p_colour;
}

void RgbImage::Fill(Rgb p_colour)
{
    for (Rgb& pixel : m_pixels)
        pixel = p_colour;
}

const std::vector<Rgb>& RgbImage::Pixels() const
{
    return m_pixels;
}
