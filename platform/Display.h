#pragma once
#include <cstdint>
#include <memory>

// The game's one full-screen window and its OpenGL context, on the platform's
// window system: choosing the full-screen mode, creating and destroying the
// borderless window and the context, swapping, the system pointer, and the
// window messages of the main loop. Keyboard, mouse and controller events are
// left queued for the input system.
class Display
{
public:
    // What the main loop takes from the window system in one pass.
    enum class Message
    {
        NONE,  // nothing was waiting
        QUIT,  // the window was asked to close
        OTHER, // some other window message, handled here
    };

    // Lifetime
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Display mode
    // Picks the full-screen mode for p_width x p_height at p_bitsPerPixel: that
    // exact mode when the display lists it, otherwise the desktop's own size.
    // False when there is no display at all.
    bool SwitchMode(uint16_t p_width, uint16_t p_height, uint8_t p_bitsPerPixel);
    // Gives the display back to the desktop and leaves the video system.
    void RestoreMode();

    // Window
    // The borderless full-screen window titled p_title, shown and focused.
    bool CreateWindow(const char* p_title);
    void DestroyWindow();
    bool HasWindow() const;
    // The drawable size in pixels; 0 without a window.
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    // OpenGL context
    // A double-buffered OpenGL 1.1 compatibility context for the window, made
    // current; null on failure.
    void* CreateContext();
    bool ReleaseCurrent();
    void DeleteContext(void* p_context);
    void Swap();

    // System pointer
    static void ShowPointer(bool p_show);

    // Messages
    // Takes at most one window message and flushes event kinds nobody reads.
    Message TakeMessage();

private:
    struct State;
    std::unique_ptr<State> m_pState;
};
