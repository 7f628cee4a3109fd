#pragma once
#include <cstdint>

#include "platform/MouseDevice.h"

class InputEvents;

// The mouse, read once a frame: movement and wheel of the last poll in raw
// counts, and the four buttons of this poll and the one before (0 left,
// 1 right, 2 and 3 the extra buttons). A mouse that could not be created reads
// as no movement and no button down.
class Mouse
{
public:
    static constexpr int NUM_BUTTONS = MouseDevice::NUM_BUTTONS;

    // Lifetime (the constructor creates the device, the destructor releases it)
    explicit Mouse(InputEvents* p_events);
    ~Mouse();
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    // Device
    // Shows a message box for each step that fails.
    bool Create(InputEvents* p_events);
    void Release();

    // Polling
    void Update();

    // Movement of the last poll
    void GetMovement(int& p_dx, int& p_dy) const;
    // Positive when the wheel was turned up, negative when down.
    int GetWheel() const;

    // Buttons (p_button below 4)
    bool IsButtonDown(int p_button) const;
    // Down now and up at the previous poll.
    bool WasButtonPressed(int p_button) const;

private:
    static bool IsDownIn(const MouseState* p_state, int p_button);

    MouseDevice m_device;
    MouseState m_states[2];
    MouseState* m_pCurrent;
    MouseState* m_pPrevious;
};
