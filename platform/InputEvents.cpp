/*
 * Takes input events off SDL's queue and hands each to the device registered for it. Registrations
 * live in one function-local Routes shared by every InputEvents object, which is why Drain and
 * Route are static; Open and Close only start and stop the event and joystick services.
 */
#include "platform/InputEvents.h"

#include <SDL.h>

#include <algorithm>

#include "platform/JoystickDevice.h"
#include "platform/KeyboardDevice.h"
#include "platform/MouseDevice.h"

namespace
{
constexpr Uint32 INPUT_SERVICES = SDL_INIT_EVENTS | SDL_INIT_JOYSTICK;

// Keyboard, text, mouse, joystick and controller events; touch and later
// kinds are flushed by the window's message pump.
constexpr Uint32 FIRST_INPUT_EVENT = SDL_KEYDOWN;
// SDL_PeepEvents takes an inclusive range, so the last kind taken is the one just below
// SDL_FINGERDOWN.
constexpr Uint32 LAST_INPUT_EVENT = SDL_FINGERDOWN - 1;

// The open devices. Function-local so that devices built before main are safe.
struct Routes
{
    KeyboardDevice* m_pKeyboard = nullptr;
    MouseDevice* m_pMouse = nullptr;
    std::vector<JoystickDevice*> m_joysticks;
};

Routes& CurrentRoutes()
{
    static Routes s_routes;
    return s_routes;
}

// Keyboard and mouse events go to the one routed device of each kind, joystick events to each
// routed joystick with a matching instance id; events with no receiver are consumed and lost.
void Deliver(const SDL_Event& p_event)
{
    Routes& routes = CurrentRoutes();
    switch (p_event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (routes.m_pKeyboard != nullptr)
            routes.m_pKeyboard->OnEvent(p_event);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        if (routes.m_pMouse != nullptr)
            routes.m_pMouse->OnEvent(p_event);
        break;
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        for (JoystickDevice* joystick : routes.m_joysticks)
        {
            // The three event kinds keep the joystick's id in the same place.
            if (joystick->GetInstanceId() == p_event.jaxis.which)
                joystick->OnEvent(p_event);
        }
        break;
    default:
        break;
    }
}
}

InputEvents::InputEvents() : m_open(false)
{
}

InputEvents::~InputEvents()
{
    Close();
}

bool InputEvents::Open()
{
    // A second Open neither starts the services again nor fails, so one Close undoes it.
    if (m_open)
        return true;
    if (SDL_InitSubSystem(INPUT_SERVICES) != 0)
        return false;
    m_open = true;
    return true;
}

void InputEvents::Close()
{
    if (!m_open)
        return;
    SDL_QuitSubSystem(INPUT_SERVICES);
    m_open = false;
}

bool InputEvents::IsOpen() const
{
    return m_open;
}

bool InputEvents::IsUsable(const InputEvents* p_events)
{
    return p_events != nullptr && p_events->m_open;
}

void InputEvents::Drain()
{
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_PumpEvents();
    SDL_Event events[64];
    int count = 0;
    // Batches of 64 repeat until the range is empty or SDL returns an error, so a backlog larger
    // than the buffer is delivered in one call.
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, FIRST_INPUT_EVENT, LAST_INPUT_EVENT)) > 0)
    {
        for (int i = 0; i < count; ++i)
            Deliver(events[i]);
    }
}

void InputEvents::Route(KeyboardDevice* p_keyboard, bool p_receive)
{
    KeyboardDevice*& routed = CurrentRoutes().m_pKeyboard;
    // Only the device that holds the slot can clear it: a newer keyboard that took the slot stays
    // routed when an older one closes.
    if (p_receive)
        routed = p_keyboard;
    else if (routed == p_keyboard)
        routed = nullptr;
}

void InputEvents::Route(MouseDevice* p_mouse, bool p_receive)
{
    MouseDevice*& routed = CurrentRoutes().m_pMouse;
    if (p_receive)
        routed = p_mouse;
    else if (routed == p_mouse)
        routed = nullptr;
}

void InputEvents::Route(JoystickDevice* p_joystick, bool p_receive)
{
    std::vector<JoystickDevice*>& joysticks = CurrentRoutes().m_joysticks;
    // Removing first keeps a joystick listed at most once however often it reopens.
    joysticks.erase(std::remove(joysticks.begin(), joysticks.end(), p_joystick), joysticks.end());
    if (p_receive)
        joysticks.push_back(p_joystick);
}
