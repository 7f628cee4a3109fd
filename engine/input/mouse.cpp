#include "engine/input/mouse.h"

#include <utility>

#include "engine/base/Assert.h"
#include "platform/MessageBox.h"

Mouse::Mouse(InputEvents* p_events) : m_states{}, m_pCurrent(&m_states[0]), m_pPrevious(&m_states[1])
{
    Create(p_events);
}

Mouse::~Mouse()
{
    Release();
}

bool Mouse::Create(InputEvents* p_events)
{
    m_pCurrent = &m_states[0];
    m_pPrevious = &m_states[1];
    if (!m_device.Open(p_events))
    {
        MessageBox::Show("Failed create mouse interface.", "ERROR");
        return false;
    }
    if (!m_device.Capture())
        MessageBox::Show("Failed to set mouse cooperative level.", "ERROR");
    if (!m_device.GetState(m_pCurrent))
    {
        MessageBox::Show("Failed to get mouse device state.", "ERROR");
        return false;
    }
    return true;
}

void Mouse::Release()
{
    m_device.Close();
}

void Mouse::Update()
{
    std::swap(m_pCurrent, m_pPrevious);
    if (m_device.GetState(m_pCurrent))
        return;
    // A read that fails keeps the buttons as they were (the buffer now current
    // holds the poll before last) and reports no movement, so that neither a
    // click nor a wheel turn counts twice.
    *m_pCurrent = *m_pPrevious;
    m_pCurrent->m_x = 0;
    m_pCurrent->m_y = 0;
    m_pCurrent->m_wheel = 0;
}

void Mouse::GetMovement(int& p_dx, int& p_dy) const
{
    p_dx = m_pCurrent->m_x;
    p_dy = m_pCurrent->m_y;
}

int Mouse::GetWheel() const
{
    return m_pCurrent->m_wheel;
}

bool Mouse::IsDownIn(const MouseState* p_state, int p_button)
{
    return p_button >= 0 && p_button < NUM_BUTTONS && p_state->m_buttons[p_button] >= MouseDevice::BUTTON_DOWN;
}

bool Mouse::IsButtonDown(int p_button) const
{
    ZEP_ASSERT(p_button < 4);
    return IsDownIn(m_pCurrent, p_button);
}

bool Mouse::WasButtonPressed(int p_button) const
{
    ZEP_ASSERT(p_button < 4);
    return IsDownIn(m_pCurrent, p_button) && !IsDownIn(m_pPrevious, p_button);
}
