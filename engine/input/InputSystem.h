#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/input/Binding.h"

class InputEvents;
class Joystick;
class Keyboard;
class Mouse;

// The keyboard, the mouse and every joystick, polled once a frame after
// drawing, and the twelve actions the game asks about: was SHOOT_FORWARD
// pressed this frame, is ACCELERATE held, how far is ROTATE_RIGHT deflected.
// Each action has one binding, read from the key configuration when the
// system is made. The window creates it, re-acquires its devices after a
// display change and deletes it at shutdown.
class InputSystem
{
public:
    enum Action
    {
        SHOOT_FORWARD,
        SHOOT_LEFT,
        SHOOT_RIGHT,
        SHOOT_BACK,
        STRAFE_LEFT,
        STRAFE_RIGHT,
        ACCELERATE,
        DECELERATE,
        ROTATE_LEFT,
        ROTATE_RIGHT,
        INTERACT,
        MENU,
        NUM_ACTIONS
    };

    // A half-axis is down from this deflection on, and pressed when it also
    // moved this far since the previous poll.
    static constexpr int AXIS_DOWN = 16384;
    static constexpr int AXIS_PRESS_STEP = 5001;

    // Lifetime
    // Creates the devices (a message box for each step that fails; the game
    // goes on without that device) and reads the bindings of g_keyConfig.
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Devices
    // Releases and creates every device again (after the window was
    // re-created); joysticks attached since are found now.
    void Reacquire();
    // Polls keyboard, mouse and joysticks, in that order.
    void Update();
    Keyboard* GetKeyboard();
    Mouse* GetMouse();
    Joystick* GetJoystick();

    // Bindings (changing one does not write the file)
    // Null for a number that is no action.
    Binding* GetBinding(int p_action);
    void SetBinding(int p_action, uint8_t p_device, uint32_t p_code);

    // Actions
    // Went down at this poll; a wheel binding: the wheel turned that way.
    bool WasActionPressed(int p_action) const;
    // Held now; never for a wheel binding.
    bool IsActionDown(int p_action) const;
    // The half-axis deflection, 0 to 32768; -1 when the action is not bound to
    // a half-axis.
    int GetActionAxis(int p_action) const;
    bool IsAnyKeyDown() const;

private:
    struct ActionState
    {
        bool m_pressed = false;
        bool m_down = false;
    };

    void LoadBindings();
    ActionState ReadAction(int p_action) const;
    const Binding* FindBinding(int p_action) const;

    // The devices read the event source: it is made first and goes last.
    std::unique_ptr<InputEvents> m_pEvents;
    std::unique_ptr<Keyboard> m_pKeyboard;
    std::unique_ptr<Mouse> m_pMouse;
    std::unique_ptr<Joystick> m_pJoystick;
    std::array<Binding, NUM_ACTIONS> m_bindings;
};
