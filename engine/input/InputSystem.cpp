/*
 * The constructor opens the event source, builds the keyboard, mouse and joystick on it and copies
 * every action's binding from g_keyConfig. Update polls the three devices each frame, and the
 * action queries look up the action's binding and ask the device it names. ReadAction turns one
 * binding into a pressed and down pair, and WasActionPressed and IsActionDown each take one half
 * of it. The destructor detaches g_cursor before dropping the devices, and the event source goes
 * last because every device was created on it.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Cursor.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyConfig.h"
#include "engine/input/Keyboard.h"
#include "engine/input/mouse.h"
#include "platform/InputEvents.h"
#include "platform/MessageBox.h"

InputSystem::InputSystem() : m_pEvents(std::make_unique<InputEvents>())
{
    // A failed open only shows a message; construction goes on and the devices are still created
    // on the same source.
    if (!m_pEvents->Open())
        MessageBox::Show("Failed to create input system.", "ERROR");
    m_pKeyboard = std::make_unique<Keyboard>(m_pEvents.get());
    m_pMouse = std::make_unique<Mouse>(m_pEvents.get());
    m_pJoystick = std::make_unique<Joystick>(m_pEvents.get());
    LoadBindings();
}

InputSystem::~InputSystem()
{
    // g_cursor may still hold this mouse and this system, so it is detached before the objects it
    // points at are destroyed.
    g_cursor.ForgetMouse(m_pMouse.get());
    g_cursor.ForgetInput(this);
    // The devices go before m_pEvents, the source they were created on.
    m_pKeyboard.reset();
    m_pMouse.reset();
    m_pJoystick.reset();
    m_pEvents.reset();
}

void InputSystem::Reacquire()
{
    // All three are released before any is created again, so joysticks attached since the last
    // Create are enumerated now.
    m_pKeyboard->Release();
    m_pMouse->Release();
    m_pJoystick->Release();
    m_pKeyboard->Create(m_pEvents.get());
    m_pMouse->Create(m_pEvents.get());
    m_pJoystick->Create(m_pEvents.get());
}

void InputSystem::Update()
{
    m_pKeyboard->Update();
    m_pMouse->Update();
    m_pJoystick->Update();
}

Keyboard* InputSystem::GetKeyboard()
{
    return m_pKeyboard.get();
}

Mouse* InputSystem::GetMouse()
{
    return m_pMouse.get();
}

Joystick* InputSystem::GetJoystick()
{
    return m_pJoystick.get();
}

Binding* InputSystem::GetBinding(int p_action)
{
    // A negative or past-the-end number gives null, which SetBinding then ignores.
    if (p_action < 0 || p_action >= NUM_ACTIONS)
        return nullptr;
    return &m_bindings[static_cast<size_t>(p_action)];
}

void InputSystem::SetBinding(int p_action, uint8_t p_device, uint32_t p_code)
{
    Binding* binding = GetBinding(p_action);
    if (binding == nullptr)
        return;
    binding->m_device = p_device;
    binding->m_code = p_code;
}

bool InputSystem::WasActionPressed(int p_action) const
{
    return ReadAction(p_action).m_pressed;
}

bool InputSystem::IsActionDown(int p_action) const
{
    return ReadAction(p_action).m_down;
}

int InputSystem::GetActionAxis(int p_action) const
{
    const Binding* binding = FindBinding(p_action);
    // A centred half-axis reads 0, so -1 is kept apart for an action with no half-axis binding or
    // no valid action number.
    if (binding == nullptr || binding->m_device != Binding::JOYSTICK_AXIS)
        return -1;
    return m_pJoystick->GetHalfAxis(binding->m_code, false);
}

bool InputSystem::IsAnyKeyDown() const
{
    return m_pKeyboard->IsAnyKeyDown();
}

void InputSystem::LoadBindings()
{
    m_bindings = g_keyConfig.ReadAllBindings();
}

InputSystem::ActionState InputSystem::ReadAction(int p_action) const
{
    // Both flags start false, which is the answer for a bad action number, an unknown device or a
    // mouse code that names nothing.
    ActionState state;
    const Binding* binding = FindBinding(p_action);
    if (binding == nullptr)
        return state;
    uint32_t code = binding->m_code;
    switch (binding->m_device)
    {
    case Binding::KEYBOARD:
        // Codes beyond the int range turn negative, which no key has.
        state.m_pressed = m_pKeyboard->WasKeyPressed(static_cast<int>(code));
        state.m_down = m_pKeyboard->IsKeyDown(static_cast<int>(code));
        break;
    case Binding::MOUSE:
        // A wheel turn is pressed in the frame it happened and never held.
        if (code == Binding::WHEEL_UP || code == Binding::WHEEL_DOWN)
        {
            int wheel = m_pMouse->GetWheel();
            state.m_pressed = code == Binding::WHEEL_UP ? wheel > 0 : wheel < 0;
        }
        else if (code < static_cast<uint32_t>(Mouse::NUM_BUTTONS))
        {
            state.m_pressed = m_pMouse->WasButtonPressed(static_cast<int>(code));
            state.m_down = m_pMouse->IsButtonDown(static_cast<int>(code));
        }
        break;
    case Binding::JOYSTICK_BUTTON:
        state.m_pressed = m_pJoystick->WasButtonPressed(code);
        state.m_down = m_pJoystick->IsButtonDown(code);
        break;
    // For example, previous 10000 and current 20000 is down and pressed, since 20000 >= 16384 and
    // the step 10000 >= 5001; the next poll at 20500 is still down but not pressed, since the step
    // is only 500.
    case Binding::JOYSTICK_AXIS:
    {
        int current = m_pJoystick->GetHalfAxis(code, false);
        int previous = m_pJoystick->GetHalfAxis(code, true);
        state.m_pressed = current >= AXIS_DOWN && current - previous >= AXIS_PRESS_STEP;
        state.m_down = current >= AXIS_DOWN;
        break;
    }
    default:
        break;
    }
    return state;
}

const Binding* InputSystem::FindBinding(int p_action) const
{
    // The same range check as GetBinding, for the const readers.
    if (p_action < 0 || p_action >= NUM_ACTIONS)
        return nullptr;
    return &m_bindings[static_cast<size_t>(p_action)];
}
