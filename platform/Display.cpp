#include "platform/Display.h"

#include "platform/PerformanceCounter.h"
#include "platform/SwapPacer.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cstdio>
#include <cstring>

struct Display::State
{
    bool videoUp = false;
    // The mode SwitchMode chose; exact is false when the window is to cover
    // the desktop at its own size instead.
    bool exact = false;
    SDL_DisplayMode mode = {};
    uint8_t bitsPerPixel = 32;
    SDL_Window* window = nullptr;
    SwapPacer pacer;
    // When the frame being drawn began: the end of the pacer's last wait.
    SwapPacer::Clock::time_point frameBegan;
};

namespace
{
// X11 reports its 32-bit visuals as 24 bits, so both count as true colour.
bool ColourDepthMatches(int p_modeBits, int p_wanted)
{
    if (p_wanted >= 24)
    {
        return p_modeBits >= 24;
    }
    return p_modeBits == p_wanted;
}

int PinDriverObject(struct dl_phdr_info* p_info, size_t, void*)
{
    const char* name = p_info->dlpi_name;
    if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "libgallium") != nullptr))
    {
        // Only raises the flag on what is loaded already; never loads.
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

// The pacer's clock is the frame timer's counter, so that a test that
// scripts the one scripts the other.
SwapPacer::Clock::time_point CounterTime()
{
    const int64_t frequency = PerformanceCounter::Frequency();
    const int64_t counter = PerformanceCounter::Counter();
    const int64_t nanoseconds = counter / frequency * 1000000000 + counter % frequency * 1000000000 / frequency;
    return SwapPacer::Clock::time_point(std::chrono::nanoseconds(nanoseconds));
}

// The OpenGL driver comes in with the first context and would go out with the
// display connection. Unloaded, it leaves its last allocations without any
// code that a leak check could name, and a later window would load it anew;
// so once loaded it stays for the rest of the run.
void PinDriver()
{
    static bool s_pinned = false;
    if (!s_pinned)
    {
        s_pinned = true;
        dl_iterate_phdr(PinDriverObject, nullptr);
    }
}
}

Display::Display() : m_pState(std::make_unique<State>())
{
}

Display::~Display()
{
    DestroyWindow();
    RestoreMode();
}

bool Display::SwitchMode(uint16_t p_width, uint16_t p_height, uint8_t p_bitsPerPixel)
{
    if (!m_pState->videoUp)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            std::fprintf(stderr, "Zephrane: no display: %s\n", SDL_GetError());
            return false;
        }
        // Without a window system SDL falls back to drawing off screen, which
        // nobody would see: unless asked for by name, that is no display.
        const char* driver = SDL_GetCurrentVideoDriver();
        bool named = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!named && driver != nullptr &&
            (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0))
        {
            std::fprintf(stderr, "Zephrane: no display: only the %s video driver\n", driver);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        m_pState->videoUp = true;
        // The game is watched, not typed at: no screen saver or monitor
        // power-off while it runs.
        SDL_DisableScreenSaver();
    }
    m_pState->bitsPerPixel = p_bitsPerPixel;
    m_pState->exact = false;
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0)
        {
            continue;
        }
        if (mode.w == p_width && mode.h == p_height &&
            ColourDepthMatches(static_cast<int>(SDL_BITSPERPIXEL(mode.format)), p_bitsPerPixel))
        {
            m_pState->mode = mode;
            m_pState->exact = true;
            return true;
        }
    }
    if (SDL_GetDesktopDisplayMode(0, &m_pState->mode) != 0)
    {
        return false;
    }
    return true;
}

void Display::RestoreMode()
{
    if (m_pState->videoUp)
    {
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_pState->videoUp = false;
    }
}

bool Display::CreateWindow(const char* p_title)
{
    if (!m_pState->videoUp)
    {
        return false;
    }
    DestroyWindow();

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    int channel = m_pState->bitsPerPixel >= 24 ? 8 : 5;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS;
    flags |= m_pState->exact ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_pState->window = SDL_CreateWindow(p_title, 0, 0, m_pState->mode.w, m_pState->mode.h, flags);
    if (m_pState->window == nullptr)
    {
        return false;
    }
    if (m_pState->exact)
    {
        SDL_SetWindowDisplayMode(m_pState->window, &m_pState->mode);
    }
    SDL_ShowWindow(m_pState->window);
    SDL_RaiseWindow(m_pState->window);
    // Where the driver does not wait for the refresh, swaps are paced to the
    // rate the display the window is on reports (a whole number of hertz).
    SDL_DisplayMode shown = {};
    const int hertz = SDL_GetWindowDisplayMode(m_pState->window, &shown) == 0 ? shown.refresh_rate : 0;
    m_pState->pacer.SetRefreshRate(hertz);
    m_pState->pacer.Restart();
    return true;
}

void Display::DestroyWindow()
{
    if (m_pState->window != nullptr)
    {
        SDL_DestroyWindow(m_pState->window);
        m_pState->window = nullptr;
    }
}

bool Display::HasWindow() const
{
    return m_pState->window != nullptr;
}

int Display::GetPixelWidth() const
{
    if (m_pState->window == nullptr)
    {
        return 0;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_pState->window, &width, &height);
    return width;
}

int Display::GetPixelHeight() const
{
    if (m_pState->window == nullptr)
    {
        return 0;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_pState->window, &width, &height);
    return height;
}

void* Display::CreateContext()
{
    if (m_pState->window == nullptr)
    {
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(m_pState->window);
    if (context == nullptr)
    {
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(m_pState->window, context) != 0)
    {
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    PinDriver();
    // Where the driver offers it, swaps wait for the vertical retrace; where
    // they are seen not to, Swap waits out the refresh period itself. The
    // loop itself never waits.
    SDL_GL_SetSwapInterval(1);
    return context;
}

bool Display::ReleaseCurrent()
{
    return SDL_GL_MakeCurrent(m_pState->window, nullptr) == 0;
}

void Display::DeleteContext(void* p_context)
{
    if (p_context != nullptr)
    {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(p_context));
    }
}

void Display::Swap()
{
    if (m_pState->window == nullptr)
    {
        return;
    }
    const SwapPacer::Clock::time_point asked = CounterTime();
    SDL_GL_SwapWindow(m_pState->window);
    const SwapPacer::Clock::duration wait = m_pState->pacer.AfterSwap(m_pState->frameBegan, asked, CounterTime());
    if (wait > SwapPacer::Clock::duration::zero())
    {
        PerformanceCounter::Wait(std::chrono::duration_cast<std::chrono::nanoseconds>(wait));
    }
    m_pState->frameBegan = CounterTime();
}

void Display::ShowPointer(bool p_show)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        SDL_ShowCursor(p_show ? SDL_ENABLE : SDL_DISABLE);
    }
}

Display::Message Display::TakeMessage()
{
    if (!m_pState->videoUp)
    {
        return Message::NONE;
    }
    SDL_PumpEvents();
    // Touch, gestures, clipboard, drops, audio devices, sensors, render resets
    // and user events are never read; dropping them keeps the queue from
    // filling up. Input events (keys, mouse, controllers) stay for the input
    // system.
    SDL_FlushEvents(SDL_FINGERDOWN, SDL_LASTEVENT);

    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_SYSWMEVENT) <= 0)
    {
        return Message::NONE;
    }
    if (event.type == SDL_QUIT)
    {
        return Message::QUIT;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
    {
        return Message::QUIT;
    }
    return Message::OTHER;
}
