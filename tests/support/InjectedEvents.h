#pragma once
#include <SDL.h>

#include <cstdint>

// Input events built the way the window system delivers them, for tests to
// push onto SDL's queue.
class InjectedEvents
{
public:
    static SDL_Event Key(SDL_Scancode p_key, bool p_down);
    // p_button: SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, ...;
    // p_x, p_y: the pointer's position.
    static SDL_Event MouseButton(uint8_t p_button, bool p_down, int p_x, int p_y);
    // Positive is away from the user.
    static SDL_Event MouseWheel(int p_dy);
};
