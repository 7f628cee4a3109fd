#include "engine/shell/Window.h"

#include "engine/base/ErrorLog.h"
#include "engine/draw/Image.h"
#include "engine/input/InputSystem.h"
#include "engine/shell/Mode.h"
#include "engine/draw/TextureList.h"
#include "engine/draw/fontlist.h"
#include "engine/draw/gfxopengl.h"
#include "engine/sound/sound.h"
#include "platform/Display.h"

Window::Window() : m_width(0), m_height(0), m_requestedWidth(0), m_requestedHeight(0), m_bitsPerPixel(0)
{
}

// Everything is released by Shutdown; a window that never ran it still gives
// its input, window and context back, in Shutdown's order.
Window::~Window()
{
    m_pInput.reset();
    CloseWindow();
    m_pContext.reset();
    m_pDisplay.reset();
}

bool Window::Init(uint16_t p_width, uint16_t p_height, uint8_t p_bitsPerPixel)
{
    m_width = p_width;
    m_height = p_height;
    m_requestedWidth = p_width;
    m_requestedHeight = p_height;
    m_bitsPerPixel = p_bitsPerPixel;
    if (m_pDisplay == nullptr)
    {
        m_pDisplay = std::make_unique<Display>();
    }
    if (m_pContext == nullptr)
    {
        m_pContext = std::make_unique<GLContext>();
    }

    if (!m_pDisplay->SwitchMode(p_width, p_height, p_bitsPerPixel))
    {
        g_errorLog.Add("Unable to switch into full screen mode.", false);
        return false;
    }
    Display::ShowPointer(false);
    if (!OpenWindow("Unable to Create Window"))
    {
        return false;
    }

    if (m_pInput == nullptr)
        m_pInput = std::make_unique<InputSystem>();
    g_textureList = new TextureList;
    // Images that outlived an earlier window of this process (the cursor's)
    // take their textures and lists again.
    ReloadAllImages();
    g_soundSystem = new SoundSystem;
    g_soundSystem->Init();
    return true;
}

bool Window::ChangeResolution(uint16_t p_width, uint16_t p_height)
{
    if (m_pDisplay == nullptr || m_pContext == nullptr)
    {
        return false;
    }
    g_fontList.DestroyAll();
    DeleteAllImageLists();
    CloseWindow();

    // A size the display refuses leaves the game with no window at all: the
    // previous size is tried again, and only when that fails too is the
    // display lost (the main loop then ends and the log is shown).
    bool changed = ReopenWindow(p_width, p_height);
    if (changed)
    {
        m_requestedWidth = p_width;
        m_requestedHeight = p_height;
    }
    else if (!ReopenWindow(m_requestedWidth, m_requestedHeight))
    {
        return false;
    }

    if (m_pInput != nullptr)
        m_pInput->Reacquire();
    if (g_textureList != nullptr)
    {
        g_textureList->ReloadAll();
    }
    ReloadAllImages();
    Mode* mode = GetMode();
    if (mode != nullptr)
    {
        mode->OnDisplayReset();
    }
    g_fontList.RecreateAll();
    return changed;
}

bool Window::Shutdown()
{
    delete g_soundSystem;
    g_soundSystem = nullptr;
    m_pInput.reset();
    // Images outlive the window: their lists die with this context, so none
    // may keep a name that a later context could give to another list.
    DeleteAllImageLists();
    Image::ForgetAllTextures();
    delete g_textureList;
    g_textureList = nullptr;
    CloseWindow();
    m_pContext.reset();
    if (m_pDisplay != nullptr)
        Display::ShowPointer(true);
    // The full-screen window is gone and the desktop's mode is back; the video
    // system stays up until the log has been shown so that its boxes reach the
    // screen rather than only stderr.
    g_errorLog.ShowAll();
    if (m_pDisplay != nullptr)
    {
        m_pDisplay->RestoreMode();
        m_pDisplay.reset();
    }
    return true;
}

InputSystem* Window::GetInput()
{
    return m_pInput.get();
}

GLContext* Window::GetContext()
{
    return m_pContext.get();
}

int Window::GetWidth()
{
    return m_width;
}

int Window::GetHeight()
{
    return m_height;
}

bool Window::HasDisplay() const
{
    return m_pDisplay != nullptr && m_pDisplay->HasWindow() && m_pContext != nullptr && m_pContext->IsCreated();
}

bool Window::TakeQuitMessage()
{
    if (m_pDisplay == nullptr)
    {
        return false;
    }
    return m_pDisplay->TakeMessage() == Display::Message::QUIT;
}

bool Window::OpenWindow(const char* p_windowError)
{
    if (!m_pDisplay->CreateWindow("Zephrane"))
    {
        g_errorLog.Add(p_windowError, false);
        return false;
    }
    if (!m_pContext->Create(m_pDisplay.get(), m_bitsPerPixel))
    {
        g_errorLog.Add("Unable to handle the Pixel Format", false);
        m_pContext->Release(m_pDisplay.get());
        return false;
    }
    // The display may not offer the size asked for; the logical space is
    // stretched over whatever the window really got.
    m_width = m_pDisplay->GetPixelWidth();
    m_height = m_pDisplay->GetPixelHeight();
    m_pContext->Resize(static_cast<uint16_t>(m_width), static_cast<uint16_t>(m_height));
    g_fontList.SetDisplaySize(m_width, m_height);
    if (!m_pContext->InitState())
    {
        g_errorLog.Add("Unable to Initialize OpenGL", false);
        return false;
    }
    return true;
}

bool Window::ReopenWindow(uint16_t p_width, uint16_t p_height)
{
    if (!m_pDisplay->SwitchMode(p_width, p_height, m_bitsPerPixel))
    {
        g_errorLog.Add("Unable to set new resolution", false);
        return false;
    }
    if (!OpenWindow("Unable to re-create window"))
    {
        CloseWindow();
        return false;
    }
    return true;
}

void Window::CloseWindow()
{
    if (m_pContext != nullptr)
    {
        m_pContext->Release(m_pDisplay.get());
    }
    if (m_pDisplay != nullptr)
    {
        m_pDisplay->DestroyWindow();
    }
}
