#pragma once
#include <cstdint>

class Display;

// The OpenGL rendering context of the game's window and the frame around each
// drawing pass. It also sets up the fixed logical drawing space: x 0 to 1024
// left to right, y 0 to 768 top to bottom, stretched over the whole display.
class GLContext
{
public:
    static constexpr int LOGICAL_WIDTH = 1024;
    static constexpr int LOGICAL_HEIGHT = 768;

    // Lifetime
    GLContext();
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // Context
    // Creates the context for p_display's window and makes it current.
    bool Create(Display* p_display, uint8_t p_bitsPerPixel);
    // Makes no context current and deletes it; failures are shown at once.
    bool Release(Display* p_display);
    bool IsCreated() const;

    // State
    bool InitState();
    // The viewport in pixels (a height of 0 counts as 1) and the logical space.
    bool Resize(uint16_t p_width, uint16_t p_height);

    // The frame
    bool BeginFrame();
    bool EndFrame();

private:
    Display* m_pDisplay;
    void* m_context;
};
