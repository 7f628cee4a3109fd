#pragma once
#include <SDL.h>

// Where a test's simulated hands send their keys. The GUI harness is one (the
// keys reach the game as injected input); code that only counts or remembers
// keys depends on this alone, so a test program that links it needs no
// window, and no display guard comes with it.
class KeySink
{
public:
    virtual ~KeySink() = default;

    // A key pressed or let go, in the order the hands change them.
    virtual void KeyDown(SDL_Scancode p_key) = 0;
    virtual void KeyUp(SDL_Scancode p_key) = 0;
};
