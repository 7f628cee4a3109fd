/*
 * Collects mouse motion, wheel and button events routed from InputEvents into totals that GetState
 * hands out and then zeroes, so each read reports only what happened since the previous one. Open
 * registers the device for events, Capture then asks SDL for relative mode, and Close undoes both
 * and drops anything collected. Events that SDL marks as coming from touch input are ignored.
 */
#include "platform/MouseDevice.h"

#include <SDL.h>

#include "platform/InputEvents.h"

namespace
{
// Relative mode belongs to a window: asked for (or given back) while the video
// system is down, or up again with no window yet, SDL crashed inside.
bool HasWindow()
{
    // With video not initialised, no window can exist.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    // Any current GL, keyboard-focus or mouse-focus window counts as having one.
    return SDL_GL_GetCurrentWindow() != nullptr || SDL_GetKeyboardFocus() != nullptr || SDL_GetMouseFocus() != nullptr;
}

// The game's button number of a platform button; -1 for buttons it does not read.
int ButtonIndex(Uint8 p_button)
{
    switch (p_button)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    default:
        // Any other button gives -1, which is passed to the latch unchanged.
        return -1;
    }
}
}

MouseDevice::MouseDevice() : m_open(false), m_captured(false), m_x(0), m_y(0), m_wheel(0), m_buttons(NUM_BUTTONS)
{
}

MouseDevice::~MouseDevice()
{
    Close();
}

bool MouseDevice::Open(const InputEvents* p_events)
{
    // Routing is turned on only when the service is usable, and turned off otherwise.
    m_open = InputEvents::IsUsable(p_events);
    InputEvents::Route(this, m_open);
    return m_open;
}

bool MouseDevice::Capture()
{
    if (!m_open || !HasWindow())
        return false;
    // SDL returns 0 on success; any other result leaves the pointer uncaptured.
    m_captured = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
    return m_captured;
}

void MouseDevice::Close()
{
    // Relative mode is given back only when it was taken and a window still exists.
    if (m_captured && HasWindow())
        SDL_SetRelativeMouseMode(SDL_FALSE);
    InputEvents::Route(this, false);
    m_open = false;
    m_captured = false;
    m_x = 0;
    m_y = 0;
    m_wheel = 0;
    m_buttons.Clear();
}

bool MouseDevice::IsOpen() const
{
    return m_open;
}

bool MouseDevice::GetState(MouseState* p_state)
{
    if (!m_open || p_state == nullptr)
        return false;
    // Pending events are delivered first, so the totals include everything up to this read.
    InputEvents::Drain();
    p_state->m_x = m_x;
    p_state->m_y = m_y;
    p_state->m_wheel = m_wheel;
    m_buttons.Take(p_state->m_buttons, BUTTON_DOWN);
    m_x = 0;
    m_y = 0;
    m_wheel = 0;
    return true;
}

void MouseDevice::OnEvent(const SDL_Event& p_event)
{
    switch (p_event.type)
    {
    case SDL_MOUSEMOTION:
        // SDL_TOUCH_MOUSEID marks mouse events made from touch input; those are dropped.
        if (p_event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        m_x += p_event.motion.xrel;
        m_y += p_event.motion.yrel;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        if (p_event.button.which == SDL_TOUCH_MOUSEID)
            return;
        int button = ButtonIndex(p_event.button.button);
        if (p_event.type == SDL_MOUSEBUTTONDOWN)
            m_buttons.Press(button);
        else
            m_buttons.Release(button);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (p_event.wheel.which == SDL_TOUCH_MOUSEID)
            return;
        // A flipped wheel reports the opposite sign; negating it keeps positive meaning turned up.
        m_wheel += p_event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -p_event.wheel.y : p_event.wheel.y;
        break;
    default:
        break;
    }
}
