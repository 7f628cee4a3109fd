#include "engine/shell/Application.h"

#include <cstdio>
#include <unordered_set>

#include "engine/draw/Image.h"
#include "engine/input/InputSystem.h"
#include "engine/shell/Mode.h"
#include "engine/draw/gfxopengl.h"
#include "engine/sound/sound.h"
#include "engine/draw/fontlist.h"
#include "platform/ProcessMemory.h"

Application* g_app = nullptr;

namespace
{
Application::ModeFactory s_modeFactory = nullptr;
Application::RunDataHook s_buildRunData = nullptr;
Application::RunDataHook s_freeRunData = nullptr;

// A pass never advances the game by more than this many seconds.
constexpr float MAX_FRAME_SECONDS = 5.0f;
// Frames a new mode draws before what their drawing freed goes back to the
// system: time for the driver to have compiled what the mode draws.
constexpr int SCRATCH_FRAMES = 60;

// Frees every cached texture no image still draws (the cursor, the player's
// ship and everything else that lives on keeps its own).
void ReleaseUnusedTextures()
{
    if (g_textureList == nullptr)
        return;
    std::unordered_set<const TextureList::Record*> inUse;
    for (const Image::ListEntry* entry = g_imageList; entry != nullptr; entry = entry->m_pNext)
        inUse.insert(entry->m_pImage->GetTexture());
    g_textureList->ReleaseUnused(inUse);
}
}

Application::Application()
    : m_modeId(0), m_pFont(nullptr), m_started(false), m_failed(false), m_drawing(true), m_framesDrawn(0)
{
}

Application::~Application()
{
    m_pMode.reset();
    if (m_pFont != nullptr)
    {
        g_fontList.Release(m_pFont);
        m_pFont = nullptr;
    }
    if (g_app == this)
    {
        g_app = nullptr;
        // Fonts built from now on have no window to be sized for.
        g_fontList.SetDisplaySize(0, 0);
    }
}

bool Application::Init(uint16_t p_width, uint16_t p_height, uint8_t p_bitsPerPixel)
{
    if (!Window::Init(p_width, p_height, p_bitsPerPixel))
    {
        m_failed = true;
        return false;
    }
    g_app = this;
    m_modeId = Mode::CODE_LOGOS;
    m_pMode.reset(s_modeFactory != nullptr ? s_modeFactory(Mode::CODE_LOGOS) : nullptr);
    // Fonts kept from an earlier window of this process get lists in this
    // context. The two Tahoma fonts are taken once so that they exist before
    // the first menu asks for them; their users share them from then on.
    g_fontList.RecreateAll();
    m_pFont = g_fontList.Get("Arial", 12, 0);
    g_fontList.Get("Tahoma", 12, 0);
    g_fontList.Get("Tahoma", 24, 1);
    if (s_buildRunData != nullptr)
        s_buildRunData();
    return true;
}

bool Application::Run()
{
    StartLoop();
    while (RunOnePass())
    {
    }
    return true;
}

int Application::Shutdown()
{
    m_pMode.reset();
    if (s_freeRunData != nullptr)
        s_freeRunData();
    if (m_pFont != nullptr)
    {
        g_fontList.Release(m_pFont);
        m_pFont = nullptr;
    }
    // The fonts outlive the window; their lists go with its context.
    g_fontList.DestroyAll();
    Window::Shutdown();
    return m_failed ? 1 : 0;
}

void Application::StartLoop()
{
    m_timer.Start();
    m_started = true;
}

bool Application::RunOnePass()
{
    if (!m_started)
    {
        StartLoop();
    }
    if (m_pMode == nullptr)
    {
        std::fprintf(stderr, "Zephrane: no mode for code %d; ending.\n", m_modeId);
        return false;
    }

    bool quit = TakeQuitMessage();

    float dt = m_timer.Tick();
    if (!(dt < MAX_FRAME_SECONDS))
    {
        dt = MAX_FRAME_SECONDS;
    }

    int code = m_pMode->Update(dt);
    if (code == Mode::CODE_QUIT)
    {
        quit = true;
    }
    else
    {
        SwitchMode(code);
    }
    if (m_pMode == nullptr)
    {
        std::fprintf(stderr, "Zephrane: no mode for code %d; ending.\n", code);
        return false;
    }
    if (DisplayLost())
    {
        return false;
    }

    if (m_drawing)
    {
        GetContext()->BeginFrame();
        m_pMode->Draw();
        GetContext()->EndFrame();
        ReturnDrawingScratch();
    }

    if (g_soundSystem != nullptr)
        g_soundSystem->Update();

    // The devices are polled once per pass, after drawing.
    if (m_pInput != nullptr)
        m_pInput->Update();
    m_pMode->HandleInput(m_pInput.get());
    return !quit && !DisplayLost();
}

void Application::SetDrawing(bool p_drawing)
{
    m_drawing = p_drawing;
}

// A display change (asked for by a mode's update or input) that could not
// even restore the old size leaves nothing to draw into: the loop ends and
// shutdown shows the log.
bool Application::DisplayLost()
{
    if (HasDisplay())
    {
        return false;
    }
    m_failed = true;
    return true;
}

Mode* Application::GetMode()
{
    return m_pMode.get();
}

int Application::GetModeId()
{
    return m_modeId;
}

void Application::SetModeFactory(ModeFactory p_factory)
{
    s_modeFactory = p_factory;
}

void Application::SetRunDataHooks(RunDataHook p_build, RunDataHook p_free)
{
    s_buildRunData = p_build;
    s_freeRunData = p_free;
}

int Application::GetScreenWidth()
{
    return SCREEN_WIDTH;
}

int Application::GetScreenHeight()
{
    return SCREEN_HEIGHT;
}

bool Application::SwitchMode(int p_code)
{
    switch (p_code)
    {
    case Mode::CODE_MENUS:
    case Mode::CODE_BRIEFING:
    case Mode::CODE_MISSION:
    case Mode::CODE_LOGOS:
    case Mode::CODE_CREDITS:
        break;
    default:
        return false;
    }
    // The old mode goes first: its destructor releases the sounds the new one
    // must not find, and the textures and fonts only it drew (a menu's
    // pictures and titles, a slide show's full-screen slides) are not kept for
    // the rest of the run.
    m_pMode.reset();
    ReleaseUnusedTextures();
    g_fontList.ReleaseUnused();
    m_modeId = p_code == Mode::CODE_CREDITS ? Mode::CODE_LOGOS : p_code;
    m_pMode.reset(s_modeFactory != nullptr ? s_modeFactory(p_code) : nullptr);
    // What the old mode freed and the new one's loading left behind goes back
    // to the system rather than staying resident through the next mode.
    ProcessMemory::ReturnFreedPages();
    m_framesDrawn = 0;
    return true;
}

void Application::ReturnDrawingScratch()
{
    // A mode's first frames are when the OpenGL driver compiles the programs
    // its drawing needs, and the compiler's working memory, freed again, would
    // stay resident for the whole mode.
    if (m_framesDrawn < SCRATCH_FRAMES && ++m_framesDrawn == SCRATCH_FRAMES)
    {
        ProcessMemory::ReturnFreedPages();
    }
}
