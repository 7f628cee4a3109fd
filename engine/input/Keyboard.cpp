/*
 * Reads the keyboard device into one of two key-state buffers each poll, swapping which one is
 * current first, so the other always holds the previous poll. The queries compare the two buffers
 * through IsDownIn. Update also refills the list of presses made since the last poll.
 */
#include "engine/input/Keyboard.h"

#include <cstring>
#include <utility>

#include "platform/MessageBox.h"

Keyboard::Keyboard(InputEvents* p_events) : m_buffers{}, m_pCurrent(m_buffers[0]), m_pPrevious(m_buffers[1])
{
    Create(p_events);
}

Keyboard::~Keyboard()
{
    Release();
}

bool Keyboard::Create(InputEvents* p_events)
{
    if (!m_device.Open(p_events))
    {
        MessageBox::Show("Failed to create keyboard device.", "ERROR");
        return false;
    }
    m_pCurrent = m_buffers[0];
    m_pPrevious = m_buffers[1];
    return true;
}

void Keyboard::Release()
{
    m_device.Close();
    m_presses.clear();
}

bool Keyboard::Update()
{
    // Swapping the pointers rather than copying makes the last poll the previous one at no cost;
    // the device then overwrites the older buffer.
    std::swap(m_pCurrent, m_pPrevious);
    if (m_device.GetState(m_pCurrent, &m_presses))
        return true;
    m_presses.clear();
    // A read that fails keeps the last state: the buffer now current still
    // holds the poll before last, and reading it would press keys again.
    std::memcpy(m_pCurrent, m_pPrevious, NUM_KEYS);
    return false;
}

bool Keyboard::IsDownIn(const uint8_t* p_keys, int p_key)
{
    // Codes outside 0 to NUM_KEYS-1 read as up instead of indexing past the buffer, and only the
    // KEY_DOWN bit of a state byte counts.
    return p_key >= 0 && p_key < NUM_KEYS && (p_keys[p_key] & KeyboardDevice::KEY_DOWN) != 0;
}

bool Keyboard::IsKeyDown(int p_key) const
{
    return IsDownIn(m_pCurrent, p_key);
}

bool Keyboard::WasKeyPressed(int p_key) const
{
    return IsDownIn(m_pCurrent, p_key) && !IsDownIn(m_pPrevious, p_key);
}

bool Keyboard::WasKeyReleased(int p_key) const
{
    return !IsDownIn(m_pCurrent, p_key) && IsDownIn(m_pPrevious, p_key);
}

bool Keyboard::IsAnyKeyDown() const
{
    for (int key = 0; key < NUM_KEYS; ++key)
    {
        if (IsDownIn(m_pCurrent, key))
            return true;
    }
    return false;
}
