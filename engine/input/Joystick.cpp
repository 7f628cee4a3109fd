/*
 * Each attached controller is kept in a heap Record that owns its device and two state buffers.
 * Update swaps which buffer is current before reading into it, so the previous poll's state stays
 * available for edge detection without copying. Queries split a code into a joystick index and a
 * button or axis, then read one or both buffers through StateOf, which answers null for a joystick
 * not in the set. Create releases the old set first, so a second call replaces the records rather
 * than adding to them.
 */
#include "engine/input/Joystick.h"

#include <cstdlib>
#include <utility>

#include "platform/InputEvents.h"
#include "platform/MessageBox.h"

namespace
{
// Axis readings are measured from this centre, so the sign gives the side.
constexpr int32_t AXIS_MIDDLE = JoystickState::AXIS_CENTRE;
constexpr int MOVED_AXIS_DISTANCE = 10000;

bool IsDown(uint8_t p_button)
{
    return (p_button & JoystickDevice::BUTTON_DOWN) != 0;
}
}

Joystick::Joystick(InputEvents* p_events)
{
    Create(p_events);
}

Joystick::~Joystick()
{
    Release();
}

bool Joystick::Create(InputEvents* p_events)
{
    Release();
    int attached = JoystickDevice::CountAttached(p_events);
    // With nothing attached the list stays empty; the answer only reports whether the event source
    // can be used.
    if (attached == 0)
        return InputEvents::IsUsable(p_events);

    // Each one found goes to the front, so the one enumerated last is joystick 0.
    for (int index = 0; index < attached; ++index)
    {
        Record* record = new Record();
        // A joystick that fails to open is skipped, so the count can be lower than the number
        // attached.
        if (!record->m_device.Open(p_events, index))
        {
            delete record;
            continue;
        }
        m_records.insert(m_records.begin(), record);
    }

    for (Record* record : m_records)
    {
        bool acquired = false;
        // A failed acquire is not reported; Update tries Acquire again whenever a poll fails.
        for (int attempt = 0; attempt < ACQUIRE_TRIES && !acquired; ++attempt)
            acquired = record->m_device.Acquire();
        if (!record->m_device.GetState(record->m_pCurrent))
            MessageBox::Show("Failed to get initial joystick state.", "ERROR");
        *record->m_pPrevious = *record->m_pCurrent;
    }
    return true;
}

void Joystick::Release()
{
    // The records are owned through raw pointers, so each is deleted before the vector is cleared.
    for (Record* record : m_records)
        delete record;
    m_records.clear();
}

int Joystick::GetCount() const
{
    return static_cast<int>(m_records.size());
}

void Joystick::Update()
{
    for (Record* record : m_records)
    {
        // After the swap the current pointer names the older buffer, which the read below
        // overwrites.
        std::swap(record->m_pCurrent, record->m_pPrevious);
        // A failed poll gets one Acquire and one more poll, which also picks up a joystick not
        // acquired at creation.
        bool polled = record->m_device.Poll() || (record->m_device.Acquire() && record->m_device.Poll());
        if (!polled)
        {
            // Gone: nothing of it is held any more.
            *record->m_pCurrent = JoystickState();
            continue;
        }
        if (!record->m_device.GetState(record->m_pCurrent))
        {
            // A failed read keeps the last state rather than the one before
            // it, which would press its buttons a second time.
            *record->m_pCurrent = *record->m_pPrevious;
        }
    }
}

const JoystickState* Joystick::StateOf(uint32_t p_joystick, bool p_previous) const
{
    // A large code gives a joystick number far past the count; for example, the code just below 0
    // divided by NUM_BUTTONS, so it reads as absent.
    if (p_joystick >= m_records.size())
        return nullptr;
    const Record* record = m_records[p_joystick];
    return p_previous ? record->m_pPrevious : record->m_pCurrent;
}

bool Joystick::IsButtonDown(uint32_t p_code) const
{
    // For example, code NUM_BUTTONS + 2 reads button 2 of joystick 1.
    const JoystickState* state = StateOf(p_code / NUM_BUTTONS, false);
    return state != nullptr && IsDown(state->m_buttons[p_code % NUM_BUTTONS]);
}

bool Joystick::WasButtonPressed(uint32_t p_code) const
{
    const JoystickState* previous = StateOf(p_code / NUM_BUTTONS, true);
    return IsButtonDown(p_code) && previous != nullptr && !IsDown(previous->m_buttons[p_code % NUM_BUTTONS]);
}

int Joystick::GetHalfAxis(uint32_t p_code, bool p_previous) const
{
    uint32_t axis = p_code / 2;
    const JoystickState* state = StateOf(axis / NUM_AXES, p_previous);
    if (state == nullptr)
        return 0;
    // For example, code 5 is axis index 2 on its positive side: a reading 3000 above centre gives
    // 3000 here, and code 4 gives 0 for the same reading.
    int32_t value = state->m_axes[axis % NUM_AXES] - AXIS_MIDDLE;
    if (p_code % 2 == 1)
        return value > 0 ? value : 0;
    return value < 0 ? -value : 0;
}

int Joystick::FindPressedButton() const
{
    for (size_t joystick = 0; joystick < m_records.size(); ++joystick)
    {
        const Record* record = m_records[joystick];
        for (int button = 0; button < NUM_BUTTONS; ++button)
        {
            // The scan stops at the first edge, lowest joystick first, then lowest button.
            if (IsDown(record->m_pCurrent->m_buttons[button]) && !IsDown(record->m_pPrevious->m_buttons[button]))
                return static_cast<int>(joystick) * NUM_BUTTONS + button;
        }
    }
    return -1;
}

int Joystick::FindMovedAxis() const
{
    for (size_t joystick = 0; joystick < m_records.size(); ++joystick)
    {
        const Record* record = m_records[joystick];
        for (int axis = 0; axis < NUM_AXES; ++axis)
        {
            int32_t current = record->m_pCurrent->m_axes[axis] - AXIS_MIDDLE;
            int32_t previous = record->m_pPrevious->m_axes[axis] - AXIS_MIDDLE;
            // For example, previous -2000 and current 9000 differ by 11000, which is more than
            // 10000, so the axis counts as moved.
            if (std::abs(current - previous) > MOVED_AXIS_DISTANCE)
            {
                int index = static_cast<int>(joystick) * NUM_AXES + axis;
                // A reading exactly at the centre counts as the positive side, giving the odd
                // code.
                return 2 * index + (current >= 0 ? 1 : 0);
            }
        }
    }
    return -1;
}
