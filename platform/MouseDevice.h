#pragma once
#include <cstdint>

#include "platform/ButtonLatch.h"

class InputEvents;
union SDL_Event;

// One read of the mouse: relative movement in raw counts and wheel notches
// (positive = turned up, away from the player) since the previous read, and
// the four buttons (0 left, 1 right, 2 middle, 3 first extra), BUTTON_DOWN
// when down.
struct MouseState
{
    int32_t m_x;
    int32_t m_y;
    int32_t m_wheel;
    uint8_t m_buttons[4];
};

// The mouse as the game reads it. While it is open the system pointer is held
// in the window and only relative movement is reported. A button pressed and
// released between two reads still reads as down once.
class MouseDevice
{
public:
    static constexpr int NUM_BUTTONS = 4;
    static constexpr uint8_t BUTTON_DOWN = 0x80;

    // Lifetime
    MouseDevice();
    ~MouseDevice();
    MouseDevice(const MouseDevice&) = delete;
    MouseDevice& operator=(const MouseDevice&) = delete;

    // Device
    // False when the service is missing or not open.
    bool Open(const InputEvents* p_events);
    // Holds the pointer for relative movement; false when the window system
    // refuses, or when the video system is down or has no window.
    bool Capture();
    // Lets the pointer go and forgets movement and buttons.
    void Close();
    bool IsOpen() const;

    // Reading
    // The state since the last read; false when the device is closed.
    bool GetState(MouseState* p_state);

    // Events (InputEvents)
    void OnEvent(const SDL_Event& p_event);

private:
    bool m_open;
    bool m_captured;
    int32_t m_x;
    int32_t m_y;
    int32_t m_wheel;
    ButtonLatch m_buttons;
};
