/*
 * Draws the loaded picture at the widget's position, alpha-tested, with the coordinates converted
 * to 16-bit unsigned values; without a picture it draws nothing and still answers true.
 */
#include "engine/widgets/StaticImage.h"

#include <cstdint>

#include "engine/base/Assert.h"
#include "engine/draw/Image.h"

StaticImage::StaticImage() = default;

bool StaticImage::Draw()
{
    ZEP_ASSERT(m_pImage);
    if (m_pImage == nullptr)
        return true;
    const uint16_t x = static_cast<uint16_t>(static_cast<int>(GetX()));
    const uint16_t y = static_cast<uint16_t>(static_cast<int>(GetY()));
    m_pImage->DrawAt(x, y, 0.0, false);
    return true;
}
