#pragma once
#include <cstdint>
#include <memory>

#include "engine/base/Timer.h"
#include "engine/shell/Window.h"
#include "engine/draw/gfxopengl.h"

class Font;

// The game's shell: the one window, running one mode at a time. Run is the
// main loop; each pass takes at most one window message, updates the mode with
// the frame time (at most 5 seconds), switches modes on the code it returns,
// draws, polls the input devices and hands them to the mode.
class Application : public Window
{
public:
    // Builds and initialises the mode for a mode code (0 menus, 1 briefing,
    // 2 mission play, 3 logos, 255 credits); null when there is none. The
    // application owns what it returns.
    using ModeFactory = Mode* (*)(int p_code);
    // Builds or frees the program-wide data the game keeps for the whole run
    // (the parts catalogue): built at the end of start-up, freed at shutdown
    // right after the last mode.
    using RunDataHook = void (*)();

    // The logical screen, whatever the display mode.
    static constexpr int SCREEN_WIDTH = GLContext::LOGICAL_WIDTH;
    static constexpr int SCREEN_HEIGHT = GLContext::LOGICAL_HEIGHT;

    // Lifetime
    Application();
    ~Application() override;

    // Program
    // Window, first mode (the logos), fonts and the run's data (the run-data
    // hook: the parts catalogue); false when the window failed.
    bool Init(uint16_t p_width, uint16_t p_height, uint8_t p_bitsPerPixel);
    // The main loop, until the window is closed or a mode quits.
    bool Run();
    // Releases everything; the exit code: 0 after a normal end, 1 after a
    // failed start-up or a display that was lost.
    int Shutdown();

    // The loop one pass at a time (Run is these two; tests drive them)
    void StartLoop();
    // False once the loop is to end.
    bool RunOnePass();
    // Whether a pass draws its frame (it does unless switched off). Tests
    // that step the world for a long time and read no pixels switch it off.
    void SetDrawing(bool p_drawing);

    // Modes
    Mode* GetMode() override;
    int GetModeId();
    static void SetModeFactory(ModeFactory p_factory);
    static void SetRunDataHooks(RunDataHook p_build, RunDataHook p_free);

    // The logical screen: always 1024 x 768
    int GetScreenWidth();
    int GetScreenHeight();

private:
    // Replaces the current mode for a switching code; false for codes that
    // keep it.
    bool SwitchMode(int p_code);
    // True (and the run failed) once there is no window to draw into.
    bool DisplayLost();
    // Hands back what drawing a new mode's first frames freed.
    void ReturnDrawingScratch();

    int m_modeId;
    std::unique_ptr<Mode> m_pMode;
    Timer m_timer;
    Font* m_pFont;
    bool m_started;
    bool m_failed;
    bool m_drawing;
    // Frames the current mode has drawn, counted up to the one after which
    // the freed memory of its first frames goes back to the system.
    int m_framesDrawn;
};

// The one application, set by Application::Init once its window is up.
extern Application* g_app;
