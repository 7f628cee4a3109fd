#pragma once
#include <cstdint>
#include <memory>

class Display;
class GLContext;
class InputSystem;
class Mode;

// The game's one window: it switches the display to full screen, creates a
// borderless window covering it with its OpenGL context, and creates the
// services that live as long as the window (input, textures, sound). It can
// change the display resolution while the game runs, which re-creates window
// and context and rebuilds everything that lived in the old context.
class Window
{
public:
    // Lifetime
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Start-up and tear-down
    bool Init(uint16_t p_width, uint16_t p_height, uint8_t p_bitsPerPixel);
    // Switches to another display size at the colour depth given to Init.
    bool ChangeResolution(uint16_t p_width, uint16_t p_height);
    // Releases whatever was created (also after a failed Init) and shows the
    // error log; true.
    bool Shutdown();

    // The current mode (the application's)
    virtual Mode* GetMode() = 0;

    // Services
    InputSystem* GetInput();
    GLContext* GetContext();

    // Display size in pixels (the real size, not the logical 1024 x 768)
    int GetWidth();
    int GetHeight();

    // Whether a window with a current context exists; false after a display
    // change that could not be undone.
    bool HasDisplay() const;

protected:
    // The window system's messages: at most one per call; true when it was
    // the request to close the window.
    bool TakeQuitMessage();
    // Releases the context and destroys the window; the display stays.
    void CloseWindow();

    std::unique_ptr<InputSystem> m_pInput;

private:
    // Creates window and context at the stored size and sets up the logical
    // space; logs p_windowError when the window cannot be made.
    bool OpenWindow(const char* p_windowError);
    // Switches the display to p_width x p_height and opens the window there.
    bool ReopenWindow(uint16_t p_width, uint16_t p_height);

    std::unique_ptr<Display> m_pDisplay;
    std::unique_ptr<GLContext> m_pContext;
    int m_width;
    int m_height;
    // The size last asked for, which the display may not have given exactly.
    uint16_t m_requestedWidth;
    uint16_t m_requestedHeight;
    uint8_t m_bitsPerPixel;
};
