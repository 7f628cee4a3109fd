#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/shell/Application.h"
#include "support/KeySink.h"

// Brings up the real Application (window, OpenGL context, main loop) for tests
// that need the display, and makes it deterministic: message boxes are
// captured instead of shown, the performance counter is a scripted clock that
// advances only when a pass runs (the calendar the game seeds its random
// sequence from follows it, counted from the seed the test program pinned,
// so ZEP_TEST_SEED chooses the game), and input arrives as injected SDL
// events.
//
// Usage:
//   GuiHarness harness;                          // boxes captured, clock scripted
//   harness.SetModeFactory([](int p_code) -> Mode* { ... });  // optional
//   ASSERT_TRUE(harness.Start());                // Application::Init(1024, 768, 32)
//   harness.KeyDown(SDL_SCANCODE_SPACE);         // queued like real input
//   harness.RunPasses(3);                        // 3 main-loop passes, FRAME_SECONDS each
//   GuiHarness::Pixel p = harness.ReadPixel(512, 384);  // logical point of the last frame
//   EXPECT_EQ(harness.Stop(), 0);                // Application::Shutdown's exit code
// Without a factory the first mode is null and the first pass ends the loop;
// the destructor stops a harness that is still running.
//
// Tests that only draw and read pixels share one application per suite, which
// spares a window, a context and the start-up fonts per test:
//   GuiHarness& harness = GuiHarness::Shared();   // in a fixture member
//   ASSERT_TRUE(harness.StartOrReset());          // in SetUp
//   static void TearDownTestSuite() { GuiHarness::StopShared(); }
// A test that checks the application's own start or stop (exit codes, what
// Shutdown frees, a new window or context, the start-up state) keeps a
// harness of its own.
class GuiHarness : public KeySink
{
public:
    // A message box that would have been shown.
    struct Box
    {
        std::string text;
        std::string caption;
    };

    // One pixel of the frame, 0 to 255 per channel.
    struct Pixel
    {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    // Seconds the scripted clock advances before each pass.
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    static constexpr int64_t CLOCK_FREQUENCY = 1000000;

    // Lifetime
    GuiHarness();
    ~GuiHarness() override;
    GuiHarness(const GuiHarness&) = delete;
    GuiHarness& operator=(const GuiHarness&) = delete;

    // The application
    // The factory the application gets for every mode code (also the first
    // mode, code 3); set it before Start.
    void SetModeFactory(std::function<Mode*(int)> p_factory);
    // Application::Init at p_width x p_height, 32 bits, then the loop's timer
    // starts. Events queued before, and the window's own start-up messages,
    // are dropped.
    bool Start(uint16_t p_width = 1024, uint16_t p_height = 768);
    // Application::Shutdown; returns its exit code.
    int Stop();
    Application& App();

    // Sharing one application between tests
    // The one harness shared by the tests of a suite, made (not started) on
    // first use.
    static GuiHarness& Shared();
    // Stops the shared application and drops the harness (suite end).
    static void StopShared();
    // Starts the application unless it still runs from an earlier test; then
    // Reset instead. The mode factory counts only for a start.
    bool StartOrReset(uint16_t p_width = 1024, uint16_t p_height = 768);
    // Brings the running application back to where a test starts: no pending
    // events, input devices made afresh with the bindings read at start, the
    // injected pointer at the centre, the frame time at its default with no
    // pacer waits, no captured boxes. The mode and what it draws are the
    // test's to reset.
    void Reset();

    // The main loop
    // Runs up to p_count passes, each after advancing the clock by the frame
    // time; false (and no more passes) once the loop has ended.
    bool RunPasses(int p_count);
    bool LoopEnded() const;
    // Takes the window and its context away, as a display change that cannot
    // be undone does.
    void LoseWindow();
    void SetFrameSeconds(double p_seconds);
    // Extra time that the next pass will see on top of its frame time.
    void AdvanceClock(double p_seconds);
    // Whether the waits the frame pacer asks for after each swap pass on the
    // scripted clock; at first (and after Reset) they do not, so a pass
    // takes its frame time and no more.
    void LetPacerWait(bool p_wait);

    // Injected input
    void KeyDown(SDL_Scancode p_key) override;
    void KeyUp(SDL_Scancode p_key) override;
    void TextInput(const char* p_text);
    // Moves the pointer by p_dx, p_dy pixels (motion carries the new position
    // and the relative move).
    void MouseMove(int p_dx, int p_dy);
    // p_button: SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, ...
    void MouseButton(uint8_t p_button, bool p_down);
    // Positive is away from the user.
    void MouseWheel(int p_dy);
    // The window's close request, as the window manager sends it.
    void RequestClose();
    void PushEvent(SDL_Event p_event);

    // The frame
    // Maps a logical point (1024 x 768 space) to a window pixel, origin top left.
    void LogicalToPixel(int p_x, int p_y, int* p_px, int* p_py);
    // The last frame shown, at a logical point.
    Pixel ReadPixel(int p_x, int p_y);
    // The whole last frame, RGB rows bottom first, as the window's pixels.
    std::vector<uint8_t> ReadFrame();

    // Captured message boxes
    const std::vector<Box>& Boxes() const;
    void ClearBoxes();

private:
    struct State;
    std::unique_ptr<State> m_pState;
};
