#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/InputEvents.h"
#include "platform/MouseDevice.h"
#include "support/DisplayServerKeeper.h"
#include "support/TestDisplay.h"

namespace
{
// Opens an input service and a mouse on it, and tries to hold the pointer.
bool OpenAndCapture()
{
    InputEvents events;
    MouseDevice mouse;
    if (!events.Open() || !mouse.Open(&events))
        return false;
    const bool captured = mouse.Capture();
    mouse.Close();
    return captured;
}

// Relative mode belongs to a window. With the video system started again and
// no window yet, asking for it crashed inside SDL: the input system of the
// next window comes up exactly then.
TEST(MouseCaptureTest, ThePointerIsHeldOnlyWhileAWindowExists)
{
    TestDisplay::Require();
    DisplayServerKeeper::Hold();
    EXPECT_FALSE(OpenAndCapture()) << "video system down";
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "first start" : "started again");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        EXPECT_FALSE(OpenAndCapture()) << "no window";
        SDL_Window* window = SDL_CreateWindow("capture", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        ASSERT_NE(window, nullptr);
        SDL_GLContext context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr);
        EXPECT_TRUE(OpenAndCapture());
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
}
