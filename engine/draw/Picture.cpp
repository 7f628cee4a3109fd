/*
 * Forwards drawing to the picture's image, if one is set, at the current origin or a given corner;
 * every call returns true.
 */
#include "engine/draw/Picture.h"

#include "engine/draw/Image.h"

Picture::Picture() = default;

Picture::~Picture() = default;

bool Picture::Update(float)
{
    return true;
}

bool Picture::Draw()
{
    if (m_pImage)
    {
        m_pImage->Draw(false);
    }
    return true;
}

bool Picture::DrawAt(int32_t p_x, int32_t p_y)
{
    if (m_pImage)
    {
        m_pImage->DrawAt(p_x, p_y, 0, false);
    }
    return true;
}
