/*
 * Each Draw calls the test's current function through the pointer when it is set, and always
 * returns true.
 */
#include "DrawingMode.h"

DrawingMode::DrawingMode(std::function<void()>* p_draw) : m_pDraw(p_draw)
{
}

bool DrawingMode::Draw()
{
    if (*m_pDraw)
    {
        (*m_pDraw)();
    }
    return true;
}
