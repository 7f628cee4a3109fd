#pragma once
#include <cstdint>

#include "platform/ButtonLatch.h"

class InputEvents;
struct _SDL_Joystick;
union SDL_Event;

// One read of a joystick: eight axes (X, Y, Z, rotation X, Y and Z, two
// sliders), each 0 to 65535 with AXIS_CENTRE in the middle, and 128 buttons,
// BUTTON_DOWN when down. Axes a stick does not have stay centred.
struct JoystickState
{
    static constexpr int NUM_AXES = 8;
    static constexpr int NUM_BUTTONS = 128;
    static constexpr int32_t AXIS_CENTRE = 32767;

    // Centred axes, no button down.
    JoystickState();

    int32_t m_axes[NUM_AXES];
    uint8_t m_buttons[NUM_BUTTONS];
};

// One attached game controller, opened by its place in the platform's list of
// attached joysticks. Joysticks that arrive or leave while the game runs are
// only seen when the devices are opened again. A button pressed and released
// between two reads still reads as down once.
class JoystickDevice
{
public:
    static constexpr uint8_t BUTTON_DOWN = 0x80;

    // Enumeration
    // How many joysticks are attached now (0 when the service is not open).
    static int CountAttached(const InputEvents* p_events);

    // Lifetime
    JoystickDevice();
    ~JoystickDevice();
    JoystickDevice(const JoystickDevice&) = delete;
    JoystickDevice& operator=(const JoystickDevice&) = delete;

    // Device
    // Opens attached joystick p_index (0 is the first enumerated); false when
    // the service is missing or the joystick cannot be opened.
    bool Open(const InputEvents* p_events, int p_index);
    void Close();
    bool IsOpen() const;
    // Whether the joystick is still attached.
    bool Acquire();

    // Reading
    // Takes the pending events; false when the joystick is gone.
    bool Poll();
    // The state since the last read; false when the joystick is gone.
    bool GetState(JoystickState* p_state);

    // Events (InputEvents)
    int32_t GetInstanceId() const;
    void OnEvent(const SDL_Event& p_event);

private:
    _SDL_Joystick* m_pJoystick;
    int32_t m_instanceId;
    int32_t m_axes[JoystickState::NUM_AXES];
    ButtonLatch m_buttons;
};
