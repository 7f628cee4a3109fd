/*
 * Flips m_pressed on each press of the mouse button that starts over the button, using Button's
 * previous-state fields to find the press; it counts no clicks and keeps no double-click state.
 */
#include "engine/widgets/ToggleButton.h"

ToggleButton::ToggleButton(Cursor* p_pCursor) : Button(p_pCursor)
{
}

bool ToggleButton::Update(float p_dt)
{
    (void)p_dt;
    int x = 0;
    int y = 0;
    const bool down = ReadCursor(x, y);
    if (down && !m_previousButton && Contains(x, y))
        m_pressed = !m_pressed;
    m_previousButton = down;
    m_previousX = x;
    m_previousY = y;
    return true;
}
