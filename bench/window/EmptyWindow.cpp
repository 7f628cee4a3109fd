// The yardstick of the memory benchmark: an empty SDL2 + OpenGL window made
// by the game's own display code (full screen at 1024 x 768, a double-buffered
// OpenGL 1.1 context, one swap a display refresh), cleared and shown each frame
// until it is asked to close. What it holds resident is what the system, SDL
// and the OpenGL driver cost any program before it loads a thing of its own.

#include <cstdio>

#include "platform/Display.h"
#include "platform/GL.h"

namespace
{
constexpr uint16_t WIDTH = 1024;
constexpr uint16_t HEIGHT = 768;
constexpr uint8_t BITS_PER_PIXEL = 32;
constexpr const char* TITLE = "Zephrane empty window";
}

int main(int, char**)
{
    Display display;
    void* context = nullptr;
    if (display.SwitchMode(WIDTH, HEIGHT, BITS_PER_PIXEL) && display.CreateWindow(TITLE))
        context = display.CreateContext();
    if (context == nullptr)
    {
        std::fprintf(stderr, "no window with an OpenGL context\n");
        display.DestroyWindow();
        display.RestoreMode();
        return 1;
    }
    while (display.TakeMessage() != Display::Message::QUIT)
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        display.Swap();
    }
    display.DeleteContext(context);
    display.DestroyWindow();
    display.RestoreMode();
    return 0;
}
