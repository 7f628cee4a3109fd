#pragma once
#include <cstdint>

// What one action is bound to: a device and a code whose meaning depends on it.
//   KEYBOARD         the key code, 0 to 255
//   MOUSE            button 0 to 3 (left, right, the two extra buttons), or
//                    WHEEL_UP / WHEEL_DOWN for a turn of the wheel
//   JOYSTICK_BUTTON  joystick index x 128 + button
//   JOYSTICK_AXIS    2 x (joystick index x 8 + axis) + 1 for the positive side,
//                    + 0 for the negative side (axes X, Y, Z, rotation X, Y, Z,
//                    slider 0, slider 1)
//   INVALID          no binding; only parsing a name that is none makes it
struct Binding
{
    static constexpr uint8_t KEYBOARD = 0;
    static constexpr uint8_t MOUSE = 1;
    static constexpr uint8_t JOYSTICK_BUTTON = 2;
    static constexpr uint8_t JOYSTICK_AXIS = 3;
    static constexpr uint8_t INVALID = 255;

    static constexpr uint32_t WHEEL_UP = 255;
    static constexpr uint32_t WHEEL_DOWN = 254;

    uint32_t m_code = 0;
    uint8_t m_device = INVALID;
};
