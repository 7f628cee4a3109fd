/*
 * Builds a resizable nine-piece frame. The constructor loads eight 32-pixel piece bitmaps and
 * makes a grey fill image. SetSize clamps the box to at least two borders each way and stretches
 * the four edges and the fill across the inner span. SetScale changes the border, squares every
 * piece to it, and then lets SizeInside stretch the edges and fill again. Draw puts the corners at
 * the box's corners and the edges and fill between them, skipping any stretched part whose span is
 * zero.
 */
#include "engine/widgets/StaticBox.h"

#include <algorithm>

#include "engine/base/Assert.h"

namespace
{
// Indexed by the Piece enum, with the corners first and then top, left, right and bottom, so this
// order must match the enum.
const char* const PIECE_FILES[StaticBox::NUM_PIECES] = {
    "art\\box_topleft.bmp", "art\\box_topright.bmp", "art\\box_bottomleft.bmp", "art\\box_bottomright.bmp",
    "art\\box_top.bmp",     "art\\box_left.bmp",     "art\\box_right.bmp",      "art\\box_bottom.bmp",
};
constexpr uint8_t FILL_SHADE = 150;
}

StaticBox::StaticBox()
    : m_width(DEFAULT_SIZE), m_height(DEFAULT_SIZE), m_border(BOX_IMAGE_SIZE), m_horizontalStretch(true),
      m_verticalStretch(true)
{
    for (int i = 0; i < NUM_PIECES; ++i)
    {
        m_boxImages[i].Load(PIECE_FILES[i]);
        ZEP_ASSERT(m_boxImages[i].GetWidth() == BOX_IMAGE_SIZE && m_boxImages[i].GetHeight() == BOX_IMAGE_SIZE);
    }
    m_pImage = new Image;
    ZEP_ASSERT(m_pImage);
    m_pImage->Reset();
    m_pImage->SetColor(FILL_SHADE, FILL_SHADE, FILL_SHADE, 255);
    m_pImage->SetSize(BOX_IMAGE_SIZE, BOX_IMAGE_SIZE);
}

bool StaticBox::LoadImage(const char* p_file)
{
    (void)p_file;
    return true;
}

void StaticBox::SetSize(int p_width, int p_height)
{
    // Example with border 32: asking for 50 x 200 gives a width of 64 and an inner width of 0, so
    // there is no horizontal stretch; the height stays 200 with an inner height of 136.
    const int width = std::max(p_width, 2 * m_border);
    const int height = std::max(p_height, 2 * m_border);
    const int innerWidth = width - 2 * m_border;
    const int innerHeight = height - 2 * m_border;
    m_horizontalStretch = innerWidth > 0;
    m_verticalStretch = innerHeight > 0;
    if (m_horizontalStretch)
    {
        m_boxImages[TOP].SetWidth(innerWidth);
        m_boxImages[BOTTOM].SetWidth(innerWidth);
    }
    if (m_verticalStretch)
    {
        m_boxImages[LEFT].SetHeight(innerHeight);
        m_boxImages[RIGHT].SetHeight(innerHeight);
    }
    // The fill is resized only when both spans are positive; otherwise it keeps its old size, and
    // Draw skips it anyway.
    if (m_horizontalStretch && m_verticalStretch)
        m_pImage->SetSize(innerWidth, innerHeight);
    m_width = width;
    m_height = height;
}

void StaticBox::SetScale(float p_scale)
{
    ZEP_ASSERT(p_scale >= 0.0f && p_scale <= 1.0f);
    // Example: scale 0.4 gives 32.5 x 0.4 = 13.0, so the border is 13; scale 1 gives 32.
    m_border = static_cast<int>(32.5f * p_scale);
    // Re-running SetSize with the new border clamps the size to two borders and recomputes the
    // stretch flags. The loop after it squares every piece, which undoes the edge stretch, so
    // SizeInside must run last.
    SetSize(m_width, m_height);
    for (Image& piece : m_boxImages)
        piece.SetSize(m_border, m_border);
    SizeInside();
}

void StaticBox::SizeInside()
{
    const int innerWidth = m_width - 2 * m_border;
    const int innerHeight = m_height - 2 * m_border;
    m_boxImages[TOP].SetWidth(innerWidth);
    m_boxImages[BOTTOM].SetWidth(innerWidth);
    m_boxImages[LEFT].SetHeight(innerHeight);
    m_boxImages[RIGHT].SetHeight(innerHeight);
    m_pImage->SetSize(innerWidth, innerHeight);
}

void StaticBox::SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha)
{
    for (Image& piece : m_boxImages)
        piece.SetColor(p_red, p_green, p_blue, p_alpha);
    // Scales each channel by 150/255 and rounds to the nearest value. Example: 255 gives
    // (38250+127)/255 = 150, and 100 gives 15127/255 = 59.
    auto shade = [](uint8_t p_channel) { return static_cast<uint8_t>((p_channel * FILL_SHADE + 127) / 255); };
    m_pImage->SetColor(shade(p_red), shade(p_green), shade(p_blue), p_alpha);
}

bool StaticBox::Draw()
{
    const double x = GetX();
    double y = GetY();
    // The x where the right-hand corners and the right edge start. Example: x 0, width 96 and
    // border 32 give 64.
    const double right = x + m_width - m_border;
    m_boxImages[TOP_LEFT].DrawAt(x, y, 0.0, true);
    if (m_horizontalStretch)
        m_boxImages[TOP].DrawAt(x + m_border, y, 0.0, true);
    m_boxImages[TOP_RIGHT].DrawAt(right, y, 0.0, true);
    y += m_border;
    if (m_verticalStretch)
    {
        m_boxImages[LEFT].DrawAt(x, y, 0.0, true);
        if (m_horizontalStretch)
            m_pImage->DrawAt(x + m_border, y, 0.0, true);
        m_boxImages[RIGHT].DrawAt(right, y, 0.0, true);
    }
    // Skips the inner height, so the bottom row starts at y + height - border even when the left
    // and right edges were not drawn.
    y += m_height - 2 * m_border;
    m_boxImages[BOTTOM_LEFT].DrawAt(x, y, 0.0, true);
    if (m_horizontalStretch)
        m_boxImages[BOTTOM].DrawAt(x + m_border, y, 0.0, true);
    m_boxImages[BOTTOM_RIGHT].DrawAt(right, y, 0.0, true);
    return true;
}
