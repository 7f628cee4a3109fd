/*
 * Builds zeroed SDL events for key presses, mouse buttons and wheel turns, filling the fields
 * SDL's own delivery sets so that code under test reads them as real input.
 */
#include "support/InjectedEvents.h"

SDL_Event InjectedEvents::Key(SDL_Scancode p_key, bool p_down)
{
    SDL_Event event = {};
    event.type = p_down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = p_down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = p_key;
    // The key code comes from the scancode through the current keyboard layout, as SDL fills it
    // for real keys.
    event.key.keysym.sym = SDL_GetKeyFromScancode(p_key);
    return event;
}

SDL_Event InjectedEvents::MouseButton(uint8_t p_button, bool p_down, int p_x, int p_y)
{
    SDL_Event event = {};
    event.type = p_down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = p_button;
    event.button.state = p_down ? SDL_PRESSED : SDL_RELEASED;
    // Each press counts as a single click.
    event.button.clicks = 1;
    event.button.x = p_x;
    event.button.y = p_y;
    return event;
}

SDL_Event InjectedEvents::MouseWheel(int p_dy)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = p_dy;
    event.wheel.preciseY = static_cast<float>(p_dy);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}
