/*
 * Creates and deletes the window's rendering context through the display, tells GLState whether GL
 * calls may be made, and frames each drawing pass. The order is Create, InitState and Resize, then
 * BeginFrame and EndFrame around each frame, and Release at the end; InitState, Resize, BeginFrame
 * and EndFrame answer false without a context.
 */
#include "engine/draw/gfxopengl.h"

#include "platform/Display.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "platform/MessageBox.h"

GLContext::GLContext() : m_pDisplay(nullptr), m_context(nullptr)
{
}

GLContext::~GLContext()
{
    if (m_context != nullptr && m_pDisplay != nullptr)
    {
        Release(m_pDisplay);
    }
}

bool GLContext::Create(Display* p_display, uint8_t)
{
    if (p_display == nullptr)
    {
        return false;
    }
    m_pDisplay = p_display;
    m_context = p_display->CreateContext();
    if (m_context == nullptr)
    {
        Release(p_display);
        return false;
    }
    // Fonts check this flag before any GL call, so it is set only once a context exists.
    GLState::SetAlive(true);
    return true;
}

bool GLContext::Release(Display* p_display)
{
    if (m_context == nullptr)
    {
        return true;
    }
    // Cleared before the context goes, so a Font's Destroy after this makes no GL call.
    GLState::SetAlive(false);
    if (p_display == nullptr || !p_display->ReleaseCurrent())
    {
        // The context stays recorded: deleting a context that is still
        // current would leave the window system pointing at freed state.
        MessageBox::Show("Unable to release HRC", "ERROR");
        return false;
    }
    p_display->DeleteContext(m_context);
    m_context = nullptr;
    return true;
}

bool GLContext::IsCreated() const
{
    return m_context != nullptr;
}

bool GLContext::InitState()
{
    if (m_context == nullptr)
    {
        return false;
    }
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    return true;
}

bool GLContext::Resize(uint16_t p_width, uint16_t p_height)
{
    if (m_context == nullptr)
    {
        return false;
    }
    if (p_height == 0)
    {
        p_height = 1;
    }
    glViewport(0, 0, p_width, p_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top 0 and bottom 768 make y grow downward, and the logical space stretches over the
    // viewport: on 1920 x 1080 pixels, logical (512, 384) lands at pixel (960, 540).
    glOrtho(0.0, LOGICAL_WIDTH, LOGICAL_HEIGHT, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

bool GLContext::BeginFrame()
{
    if (m_context == nullptr)
    {
        return false;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Resets whichever matrix is current (the model view, as Resize leaves it), so no transform
    // carries over from the last frame.
    glLoadIdentity();
    return true;
}

bool GLContext::EndFrame()
{
    if (m_context == nullptr)
    {
        return false;
    }
    glFlush();
    m_pDisplay->Swap();
    return true;
}
