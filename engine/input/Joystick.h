#pragma once
#include <cstdint>
#include <vector>

#include "platform/JoystickDevice.h"

class InputEvents;

// Every game controller attached when the devices were created, read once a
// frame. Joystick 0 is the one enumerated last. Buttons are named by
// joystick x 128 + button, half-axes by 2 x (joystick x 8 + axis) + 1 for the
// positive side and + 0 for the negative side (Binding). A code that names a
// joystick, button or axis that is not there is never pressed and reads 0.
class Joystick
{
public:
    static constexpr int NUM_AXES = JoystickState::NUM_AXES;
    static constexpr int NUM_BUTTONS = JoystickState::NUM_BUTTONS;
    // How often a joystick is asked for at creation; one still missing is
    // picked up by a later poll.
    static constexpr int ACQUIRE_TRIES = 3;

    // Lifetime (the constructor creates the set, the destructor releases it)
    explicit Joystick(InputEvents* p_events);
    ~Joystick();
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    // Devices
    // Opens every attached joystick; shows a message box for each step that
    // fails. False when the service is missing.
    bool Create(InputEvents* p_events);
    // Closes them all; the count becomes 0.
    void Release();
    int GetCount() const;

    // Polling
    void Update();

    // Buttons
    bool IsButtonDown(uint32_t p_code) const;
    // Down now and up at the previous poll.
    bool WasButtonPressed(uint32_t p_code) const;
    // The deflection of a half-axis, 0 (centred or on the other side) to
    // 32768, at this poll or, with p_previous, at the one before.
    int GetHalfAxis(uint32_t p_code, bool p_previous) const;

    // Capture (the controls screen)
    // The first button pressed at this poll, joystick by joystick from 0, as
    // its code; -1 when none.
    int FindPressedButton() const;
    // The first axis that moved by more than 10000 since the previous poll, as
    // the code of the side it is on now; -1 when none.
    int FindMovedAxis() const;

private:
    struct Record
    {
        JoystickDevice m_device;
        JoystickState m_states[2];
        JoystickState* m_pCurrent = &m_states[0];
        JoystickState* m_pPrevious = &m_states[1];
    };

    // The joystick's state at this poll or the one before; null for a
    // joystick that is not there.
    const JoystickState* StateOf(uint32_t p_joystick, bool p_previous) const;

    std::vector<Record*> m_records;
};
