/*
 * Press sets held and pressed, Release clears only held, and Take reports either as down, then
 * clears pressed: Press(2), Release(2), Take gives byte 2 p_down once, and a second Take gives 0.
 */
#include "platform/ButtonLatch.h"

#include <algorithm>

// A negative count gives no buttons, so every event is ignored.
ButtonLatch::ButtonLatch(int p_count)
    : m_held(static_cast<size_t>(std::max(p_count, 0))), m_pressed(static_cast<size_t>(std::max(p_count, 0)))
{
}

void ButtonLatch::Press(int p_button)
{
    if (p_button < 0 || static_cast<size_t>(p_button) >= m_held.size())
        return;
    m_held[static_cast<size_t>(p_button)] = true;
    m_pressed[static_cast<size_t>(p_button)] = true;
}

void ButtonLatch::Release(int p_button)
{
    if (p_button < 0 || static_cast<size_t>(p_button) >= m_held.size())
        return;
    m_held[static_cast<size_t>(p_button)] = false;
}

void ButtonLatch::Clear()
{
    std::fill(m_held.begin(), m_held.end(), false);
    std::fill(m_pressed.begin(), m_pressed.end(), false);
}

// p_out needs one byte per button of the constructor's count.
void ButtonLatch::Take(uint8_t* p_out, uint8_t p_down)
{
    for (size_t i = 0; i < m_held.size(); ++i)
    {
        p_out[i] = (m_held[i] || m_pressed[i]) ? p_down : 0;
        m_pressed[i] = false;
    }
}
