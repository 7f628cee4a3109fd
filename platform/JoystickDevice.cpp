/*
 * Mirrors one SDL joystick in game terms, with axes and a button latch that routed events update.
 * Open seeds them from the stick's current state and then registers with InputEvents; Poll drains
 * the shared queue, which reaches OnEvent, and GetState copies the result out. Close unregisters,
 * releases the handle and resets to centred axes and no buttons.
 */
#include "platform/JoystickDevice.h"

#include <SDL.h>

#include "platform/InputEvents.h"

namespace
{
// The platform's axes run -32768 to 32767; the game's 0 to 65535.
int32_t GameAxisValue(Sint16 p_value)
{
    // For example -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535.
    return static_cast<int32_t>(p_value) + 32768;
}
}

JoystickState::JoystickState() : m_buttons{}
{
    for (int32_t& axis : m_axes)
        axis = AXIS_CENTRE;
}

int JoystickDevice::CountAttached(const InputEvents* p_events)
{
    if (!InputEvents::IsUsable(p_events))
        return 0;
    int count = SDL_NumJoysticks();
    // SDL reports an error as a negative count, read here as no joysticks.
    return count > 0 ? count : 0;
}

JoystickDevice::JoystickDevice() : m_pJoystick(nullptr), m_instanceId(-1), m_buttons(JoystickState::NUM_BUTTONS)
{
    for (int32_t& axis : m_axes)
        axis = JoystickState::AXIS_CENTRE;
}

JoystickDevice::~JoystickDevice()
{
    Close();
}

bool JoystickDevice::Open(const InputEvents* p_events, int p_index)
{
    // Closing first means reopening never leaks the old handle or route, and a failed open leaves
    // the device closed.
    Close();
    if (!InputEvents::IsUsable(p_events))
        return false;
    m_pJoystick = SDL_JoystickOpen(p_index);
    if (m_pJoystick == nullptr)
        return false;
    m_instanceId = SDL_JoystickInstanceID(m_pJoystick);

    // Where the stick stands when it is opened; from then on only its events count.
    int axes = SDL_JoystickNumAxes(m_pJoystick);
    // Bounded by both counts: extra axes and buttons of the stick are ignored, and axes it lacks
    // keep the centre.
    for (int i = 0; i < JoystickState::NUM_AXES && i < axes; ++i)
        m_axes[i] = GameAxisValue(SDL_JoystickGetAxis(m_pJoystick, i));
    int buttons = SDL_JoystickNumButtons(m_pJoystick);
    for (int i = 0; i < JoystickState::NUM_BUTTONS && i < buttons; ++i)
    {
        if (SDL_JoystickGetButton(m_pJoystick, i) != 0)
            m_buttons.Press(i);
    }

    InputEvents::Route(this, true);
    return true;
}

void JoystickDevice::Close()
{
    if (m_pJoystick != nullptr)
    {
        // Unrouted before the handle closes so Deliver never reaches a device whose joystick is
        // gone.
        InputEvents::Route(this, false);
        SDL_JoystickClose(m_pJoystick);
    }
    m_pJoystick = nullptr;
    m_instanceId = -1;
    for (int32_t& axis : m_axes)
        axis = JoystickState::AXIS_CENTRE;
    m_buttons.Clear();
}

bool JoystickDevice::IsOpen() const
{
    return m_pJoystick != nullptr;
}

bool JoystickDevice::Acquire()
{
    // An unplugged stick fails here, so Poll and GetState return false while the device stays open
    // until Close.
    return m_pJoystick != nullptr && SDL_JoystickGetAttached(m_pJoystick) == SDL_TRUE;
}

bool JoystickDevice::Poll()
{
    if (!Acquire())
        return false;
    InputEvents::Drain();
    return true;
}

bool JoystickDevice::GetState(JoystickState* p_state)
{
    if (!Acquire() || p_state == nullptr)
        return false;
    for (int i = 0; i < JoystickState::NUM_AXES; ++i)
        p_state->m_axes[i] = m_axes[i];
    m_buttons.Take(p_state->m_buttons, BUTTON_DOWN);
    return true;
}

int32_t JoystickDevice::GetInstanceId() const
{
    return m_instanceId;
}

void JoystickDevice::OnEvent(const SDL_Event& p_event)
{
    switch (p_event.type)
    {
    case SDL_JOYAXISMOTION:
        // Axes past the eighth are dropped.
        if (p_event.jaxis.axis < JoystickState::NUM_AXES)
            m_axes[p_event.jaxis.axis] = GameAxisValue(p_event.jaxis.value);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (p_event.type == SDL_JOYBUTTONDOWN)
            m_buttons.Press(p_event.jbutton.button);
        else
            m_buttons.Release(p_event.jbutton.button);
        break;
    default:
        break;
    }
}
