/*
 * Tests the application's window and main loop through GuiHarness, using a mode that draws a red
 * square at the logical centre and counts its updates, draws and display resets. One group of
 * tests starts the harness and checks the full-screen window, viewport clamping on resize, and
 * window and context recreation on a resolution change. Another pushes SDL events and counts the
 * passes until the loop ends. The last starts with no display and checks the failure message box
 * and exit code.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw/gfxopengl.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "support/GuiHarness.h"
#include "support/StubMode.h"

namespace
{
// Draws one red square of 20 units around the logical centre and counts what
// the application asks of it.
class CentreSquareMode : public StubMode
{
public:
    int Update(float p_dt) override
    {
        ++m_updates;
        return StubMode::Update(p_dt);
    }
    bool Draw() override
    {
        ++m_draws;
        // Texturing is off while the quad is drawn so that glColor3ub alone colours it.
        glDisable(GL_TEXTURE_2D);
        glColor3ub(255, 0, 0);
        glBegin(GL_QUADS);
        // The quad spans 502 to 522 and 374 to 394, 10 units each way from the logical centre
        // (512, 384).
        glVertex2i(502, 374);
        glVertex2i(522, 374);
        glVertex2i(522, 394);
        glVertex2i(502, 394);
        glEnd();
        glEnable(GL_TEXTURE_2D);
        return true;
    }
    void OnDisplayReset() override { ++m_resets; }

    int m_updates = 0;
    int m_draws = 0;
    int m_resets = 0;
};

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory keeps the latest mode it creates so tests can read its counters.
        m_harness.SetModeFactory([this](int) {
            m_pMode = new CentreSquareMode();
            return m_pMode;
        });
    }

    void ExpectSquareAtCentre()
    {
        // The centre must be red and (100, 100) black; the four probes lie 4 units outside the
        // square's edges at 502, 522, 374 and 394.
        GuiHarness::Pixel centre = m_harness.ReadPixel(512, 384);
        EXPECT_EQ(centre.r, 255);
        EXPECT_EQ(centre.g, 0);
        GuiHarness::Pixel corner = m_harness.ReadPixel(100, 100);
        EXPECT_EQ(corner.r, 0);
        EXPECT_EQ(corner.g, 0);
        EXPECT_EQ(corner.b, 0);
        // Just outside the square on each side.
        EXPECT_EQ(m_harness.ReadPixel(498, 384).r, 0);
        EXPECT_EQ(m_harness.ReadPixel(526, 384).r, 0);
        EXPECT_EQ(m_harness.ReadPixel(512, 370).r, 0);
        EXPECT_EQ(m_harness.ReadPixel(512, 398).r, 0);
    }

    GuiHarness m_harness;
    CentreSquareMode* m_pMode = nullptr;
};
}

TEST_F(WindowTest, FullScreenAtTheDisplaySizeDrawsTheLogicalSpace)
{
    ASSERT_TRUE(m_harness.Start());
    EXPECT_TRUE(GLState::IsAlive());
    EXPECT_EQ(g_app, &m_harness.App());
    EXPECT_EQ(m_harness.App().GetWidth(), 1024);
    EXPECT_EQ(m_harness.App().GetHeight(), 768);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Zephrane");
    // The borderless flag is the window's mark of full-screen mode at the display size.
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS, 0u);

    // Pixels are read only after two passes, so at least one full frame has been drawn.
    ASSERT_TRUE(m_harness.RunPasses(2));
    ExpectSquareAtCentre();

    // A clean stop returns exit code 0, tears down the GL state and shows no message box.
    EXPECT_EQ(m_harness.Stop(), 0);
    EXPECT_FALSE(GLState::IsAlive());
    EXPECT_TRUE(m_harness.Boxes().empty());
}

TEST_F(WindowTest, ResizeKeepsTheViewportAtLeastOnePixelHigh)
{
    ASSERT_TRUE(m_harness.Start());
    GLContext* context = m_harness.App().GetContext();
    ASSERT_NE(context, nullptr);

    struct Case
    {
        uint16_t width;
        uint16_t height;
        GLint viewportWidth;
        GLint viewportHeight;
    };
    // A height of 0 gives a viewport 1 pixel high; every other size is taken as asked.
    const Case cases[] = {
        {640, 0, 640, 1},
        {1, 1, 1, 1},
        {800, 600, 800, 600},
        {1024, 768, 1024, 768},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_TRUE(context->Resize(c.width, c.height));
        // The viewport starts at -1 so a query that writes nothing cannot pass as a zero origin.
        GLint viewport[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], c.viewportWidth);
        EXPECT_EQ(viewport[3], c.viewportHeight);
    }
}

TEST_F(WindowTest, ChangeResolutionRecreatesWindowAndContextAndKeepsTheLogicalSpace)
{
    ASSERT_TRUE(m_harness.Start());
    ASSERT_TRUE(m_harness.RunPasses(1));

    const int displayWidth = m_harness.App().GetWidth();
    const int displayHeight = m_harness.App().GetHeight();
    const struct
    {
        uint16_t width;
        uint16_t height;
    } sizes[] = {{800, 600}, {1024, 768}};
    int resets = 0;
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        // The old window's id is kept to prove that ChangeResolution makes a new window.
        Uint32 oldWindow = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        // A texture of the old context must not exist in the new one.
        GLuint texture = 0;
        // A texture made in the old context; glIsTexture returning false afterwards shows the
        // context was replaced.
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        const unsigned char texel[4] = {1, 2, 3, 4};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        ASSERT_TRUE(glIsTexture(texture));

        EXPECT_TRUE(m_harness.App().ChangeResolution(size.width, size.height));

        EXPECT_TRUE(GLState::IsAlive());
        EXPECT_TRUE(m_harness.App().HasDisplay());
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_NE(SDL_GetWindowID(window), oldWindow);
        EXPECT_FALSE(glIsTexture(texture));
        // Each ChangeResolution must call OnDisplayReset exactly once, so the count rises by one
        // per size.
        EXPECT_EQ(m_pMode->m_resets, ++resets);
        // The test display offers only its own size; a size it lacks is
        // shown on a window of the display's size.
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        EXPECT_EQ(m_harness.App().GetWidth(), width);
        EXPECT_EQ(m_harness.App().GetHeight(), height);
        // Both 800 x 600 and 1024 x 768 end at the display's own size, the only one the test
        // display offers.
        EXPECT_EQ(width, displayWidth);
        EXPECT_EQ(height, displayHeight);

        // After the change the square still lands at the centre, so drawing stays in the logical
        // space.
        ASSERT_TRUE(m_harness.RunPasses(1));
        ExpectSquareAtCentre();
    }
    EXPECT_EQ(m_harness.Stop(), 0);
    EXPECT_TRUE(m_harness.Boxes().empty());
}

TEST(WindowMessageTest, OneWindowMessagePerPassAndACloseRequestEndsTheLoopAfterItsPass)
{
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event exposed = {};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;

    struct Case
    {
        const char* name;
        std::vector<SDL_Event> events;
        int lastPass; // the pass after which the loop ends; 0 when it goes on
    };
    // One message is taken per pass: with two exposed messages ahead of it, the quit is taken on
    // pass 3.
    const Case cases[] = {
        {"quit", {quit}, 1},
        {"window close", {close}, 1},
        {"other window messages", {exposed, exposed}, 0},
        {"quit behind two other messages", {exposed, exposed, quit}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CentreSquareMode* mode = nullptr;
        GuiHarness harness;
        harness.SetModeFactory([&mode](int) {
            mode = new CentreSquareMode();
            return mode;
        });
        ASSERT_TRUE(harness.Start());
        for (const SDL_Event& event : c.events)
        {
            harness.PushEvent(event);
        }
        int passes = 0;
        // The cap of 5 passes stops a loop that would never end; RunPasses fails once the loop has
        // ended.
        while (passes < 5 && harness.RunPasses(1))
        {
            ++passes;
        }
        if (c.lastPass == 0)
        {
            EXPECT_FALSE(harness.LoopEnded());
            EXPECT_EQ(passes, 5);
        }
        else
        {
            EXPECT_TRUE(harness.LoopEnded());
            // The pass that took the request still updated and drew the mode.
            EXPECT_EQ(mode->m_updates, c.lastPass);
            EXPECT_EQ(mode->m_draws, c.lastPass);
        }
        EXPECT_EQ(harness.Stop(), 0);
    }
}

TEST(WindowWithoutDisplayTest, StartUpEndsWithTheFullScreenMessageAndExitCodeOne)
{
    // The current DISPLAY is copied before unsetting and put back only if it was set.
    const char* display = std::getenv("DISPLAY");
    const std::string savedDisplay = display != nullptr ? display : "";
    int modes = 0;
    GuiHarness harness;
    harness.SetModeFactory([&modes](int) -> Mode* {
        ++modes;
        return nullptr;
    });

    // With no DISPLAY, Start cannot open a full-screen window.
    unsetenv("DISPLAY");
    bool started = harness.Start();
    if (display != nullptr)
    {
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    }

    EXPECT_FALSE(started);
    EXPECT_FALSE(GLState::IsAlive());
    // No box is shown yet; the message appears when Stop shuts the application down.
    EXPECT_TRUE(harness.Boxes().empty()); // the log is shown at shutdown
    EXPECT_EQ(harness.Stop(), 1);
    // The factory is never called, so a failed start creates no mode.
    EXPECT_EQ(modes, 0);
    ASSERT_EQ(harness.Boxes().size(), 1u);
    EXPECT_EQ(harness.Boxes()[0].text, "Unable to switch into full screen mode.");
    EXPECT_EQ(harness.Boxes()[0].caption, "ERROR!");
}
