#include "support/GuiHarness.h"

#include "engine/input/InputSystem.h"
#include "engine/draw/gfxopengl.h"
#include "support/DisplayServerKeeper.h"
#include "support/InjectedEvents.h"
#include "support/TestDisplay.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"
#include "formats/GameRandom.h"
#include "platform/PerformanceCounter.h"

namespace
{
// The application with its window reachable, so a test can take it away the
// way a failed display change does.
class HarnessApplication : public Application
{
public:
    using Window::CloseWindow;
};
}

struct GuiHarness::State
{
    HarnessApplication app;
    std::vector<Box> boxes;
    int64_t counter = 1000;
    int64_t frameTicks = static_cast<int64_t>(FRAME_SECONDS * CLOCK_FREQUENCY);
    bool pacerWaits = false;
    bool started = false;
    bool stopped = false;
    bool ended = false;
    int mouseX = 512;
    int mouseY = 384;
    // The bindings the input system read at start, for Reset.
    std::vector<Binding> bindings;
};

namespace
{
// The application takes a plain function; tests want closures.
std::function<Mode*(int)> s_factory;

Mode* CallFactory(int p_code)
{
    return s_factory ? s_factory(p_code) : nullptr;
}

// The scripted clock's counter while a harness lives, for the seed source,
// which the game calls as a plain function.
const int64_t* s_counter = nullptr;
GameRandom::SeedSource s_previousSeedSource = nullptr;

// The calendar's seconds on the scripted clock, counted from the seed the
// program pinned: another pinned seed plays another game.
unsigned ScriptedSeconds()
{
    const unsigned pinned = s_previousSeedSource != nullptr ? s_previousSeedSource() : 0u;
    return pinned + (s_counter != nullptr ? static_cast<unsigned>(*s_counter / GuiHarness::CLOCK_FREQUENCY) : 0u);
}

int64_t ToTicks(double p_seconds)
{
    return static_cast<int64_t>(p_seconds * static_cast<double>(GuiHarness::CLOCK_FREQUENCY) + 0.5);
}
}

GuiHarness::GuiHarness() : m_pState(std::make_unique<State>())
{
    TestDisplay::Require();
    DisplayServerKeeper::Hold();
    State* state = m_pState.get();
    MessageBox::SetSink([state](const std::string& p_text, const std::string& p_caption) {
        state->boxes.push_back(Box{p_text, p_caption});
    });
    PerformanceCounter::Script([state]() { return state->counter; }, CLOCK_FREQUENCY,
                               [state](int64_t p_ticks) {
                                   if (state->pacerWaits)
                                       state->counter += p_ticks;
                               });
    // The calendar the game seeds its random sequence from keeps the
    // scripted time too: a run repeats exactly. (A second harness keeps the
    // first one's pinned seed.)
    s_counter = &state->counter;
    const GameRandom::SeedSource previous = GameRandom::SetSeedSource(ScriptedSeconds);
    if (previous != ScriptedSeconds)
        s_previousSeedSource = previous;
    s_factory = nullptr;
    Application::SetModeFactory(CallFactory);
}

GuiHarness::~GuiHarness()
{
    if (m_pState->started && !m_pState->stopped)
    {
        Stop();
    }
    Application::SetModeFactory(nullptr);
    s_factory = nullptr;
    PerformanceCounter::Unscript();
    GameRandom::SetSeedSource(s_previousSeedSource);
    s_counter = nullptr;
    MessageBox::ResetSink();
}

void GuiHarness::SetModeFactory(std::function<Mode*(int)> p_factory)
{
    s_factory = std::move(p_factory);
}

bool GuiHarness::Start(uint16_t p_width, uint16_t p_height)
{
    // A close request left over from an earlier application would end this
    // one at its first pass.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0)
    {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    m_pState->started = true;
    if (!m_pState->app.Init(p_width, p_height, 32))
    {
        return false;
    }
    // The window's own start-up messages (shown, exposed, focus) are dropped:
    // a test's first pass sees only what the test injects.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_SYSWMEVENT);
    // The loop's timer starts now, so the first pass sees one frame time.
    m_pState->app.StartLoop();
    m_pState->bindings.clear();
    if (InputSystem* input = m_pState->app.GetInput())
    {
        for (int action = 0; action < InputSystem::NUM_ACTIONS; ++action)
            m_pState->bindings.push_back(*input->GetBinding(action));
    }
    return true;
}

namespace
{
std::unique_ptr<GuiHarness> s_shared;
}

GuiHarness& GuiHarness::Shared()
{
    if (!s_shared)
        s_shared = std::make_unique<GuiHarness>();
    return *s_shared;
}

void GuiHarness::StopShared()
{
    s_shared.reset();
}

bool GuiHarness::StartOrReset(uint16_t p_width, uint16_t p_height)
{
    State* state = m_pState.get();
    if (state->started && !state->stopped && !state->ended && state->app.GetWidth() > 0)
    {
        Reset();
        return true;
    }
    // A loop that ended (or an application that failed to start) is not
    // carried into the next test: it gets a fresh one.
    if (state->started && !state->stopped)
        Stop();
    state->started = false;
    state->stopped = false;
    state->ended = false;
    Reset();
    return Start(p_width, p_height);
}

void GuiHarness::Reset()
{
    State* state = m_pState.get();
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0)
    {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    if (InputSystem* input = state->started && !state->stopped ? state->app.GetInput() : nullptr)
    {
        // Fresh devices forget held keys and buttons and joysticks detached
        // since.
        input->Reacquire();
        for (size_t action = 0; action < state->bindings.size(); ++action)
            input->SetBinding(static_cast<int>(action), state->bindings[action].m_device,
                              state->bindings[action].m_code);
    }
    state->frameTicks = static_cast<int64_t>(FRAME_SECONDS * CLOCK_FREQUENCY);
    state->pacerWaits = false;
    state->mouseX = 512;
    state->mouseY = 384;
    state->boxes.clear();
}

int GuiHarness::Stop()
{
    m_pState->stopped = true;
    return m_pState->app.Shutdown();
}

Application& GuiHarness::App()
{
    return m_pState->app;
}

bool GuiHarness::RunPasses(int p_count)
{
    for (int i = 0; i < p_count && !m_pState->ended; ++i)
    {
        m_pState->counter += m_pState->frameTicks;
        if (!m_pState->app.RunOnePass())
        {
            m_pState->ended = true;
        }
    }
    return !m_pState->ended;
}

void GuiHarness::LoseWindow()
{
    m_pState->app.CloseWindow();
}

bool GuiHarness::LoopEnded() const
{
    return m_pState->ended;
}

void GuiHarness::SetFrameSeconds(double p_seconds)
{
    m_pState->frameTicks = ToTicks(p_seconds);
}

void GuiHarness::LetPacerWait(bool p_wait)
{
    m_pState->pacerWaits = p_wait;
}

void GuiHarness::AdvanceClock(double p_seconds)
{
    m_pState->counter += ToTicks(p_seconds);
}

void GuiHarness::KeyDown(SDL_Scancode p_key)
{
    PushEvent(InjectedEvents::Key(p_key, true));
}

void GuiHarness::KeyUp(SDL_Scancode p_key)
{
    PushEvent(InjectedEvents::Key(p_key, false));
}

void GuiHarness::TextInput(const char* p_text)
{
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, p_text, sizeof(event.text.text));
    PushEvent(event);
}

void GuiHarness::MouseMove(int p_dx, int p_dy)
{
    m_pState->mouseX += p_dx;
    m_pState->mouseY += p_dy;
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = m_pState->mouseX;
    event.motion.y = m_pState->mouseY;
    event.motion.xrel = p_dx;
    event.motion.yrel = p_dy;
    PushEvent(event);
}

void GuiHarness::MouseButton(uint8_t p_button, bool p_down)
{
    PushEvent(InjectedEvents::MouseButton(p_button, p_down, m_pState->mouseX, m_pState->mouseY));
}

void GuiHarness::MouseWheel(int p_dy)
{
    PushEvent(InjectedEvents::MouseWheel(p_dy));
}

void GuiHarness::RequestClose()
{
    SDL_Event event = {};
    event.type = SDL_QUIT;
    PushEvent(event);
}

void GuiHarness::PushEvent(SDL_Event p_event)
{
    if (p_event.common.timestamp == 0)
    {
        p_event.common.timestamp = SDL_GetTicks();
    }
    SDL_PushEvent(&p_event);
}

void GuiHarness::LogicalToPixel(int p_x, int p_y, int* p_px, int* p_py)
{
    int width = m_pState->app.GetWidth();
    int height = m_pState->app.GetHeight();
    *p_px = p_x * width / GLContext::LOGICAL_WIDTH;
    *p_py = p_y * height / GLContext::LOGICAL_HEIGHT;
}

namespace
{
// Reads a block of the last frame shown into p_out, bottom row first.
void ReadBlock(int p_x, int p_glY, int p_width, int p_height, GLenum p_format, unsigned char* p_out)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The software renderer of the test display keeps the frame in the back
    // buffer after the swap; its front buffer reads back empty.
    glReadBuffer(GL_BACK);
    glReadPixels(p_x, p_glY, p_width, p_height, p_format, GL_UNSIGNED_BYTE, p_out);
}
}

GuiHarness::Pixel GuiHarness::ReadPixel(int p_x, int p_y)
{
    int px = 0;
    int py = 0;
    LogicalToPixel(p_x, p_y, &px, &py);
    unsigned char rgba[4] = {0, 0, 0, 0};
    // GL counts rows from the bottom.
    ReadBlock(px, m_pState->app.GetHeight() - 1 - py, 1, 1, GL_RGBA, rgba);
    return Pixel{rgba[0], rgba[1], rgba[2]};
}

std::vector<uint8_t> GuiHarness::ReadFrame()
{
    const int width = m_pState->app.GetWidth();
    const int height = m_pState->app.GetHeight();
    std::vector<uint8_t> frame(static_cast<size_t>(width > 0 && height > 0 ? width * height * 3 : 0));
    if (!frame.empty())
        ReadBlock(0, 0, width, height, GL_RGB, frame.data());
    return frame;
}

const std::vector<GuiHarness::Box>& GuiHarness::Boxes() const
{
    return m_pState->boxes;
}

void GuiHarness::ClearBoxes()
{
    m_pState->boxes.clear();
}
