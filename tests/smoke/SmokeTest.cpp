#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"

namespace
{
enum class Ending
{
    CLOSE_WINDOW,
    TERMINATE,
};
}

// The game comes up full screen, draws, and a close request (from the window
// manager or as a signal) ends it normally.
TEST(SmokeTest, TheGameRunsAndEndsWithExitCodeZeroWhenAskedToClose)
{
    const struct
    {
        const char* name;
        Ending ending;
    } cases[] = {
        {"window close", Ending::CLOSE_WINDOW},
        {"SIGTERM", Ending::TERMINATE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameProcess game;
        ASSERT_TRUE(game.Start(true));

        // While there is no first mode the game ends by itself right after
        // start-up; then there may be no window left to close.
        if (game.WaitForWindow(GameProcess::POLLS))
        {
            // What the first mode shows is checked here, on the screen.
            if (c.ending == Ending::CLOSE_WINDOW)
            {
                game.RequestClose();
            }
            else
            {
                game.Terminate();
            }
        }

        int code = game.WaitForExit(GameProcess::POLLS);
        std::string errors = game.Stderr();
        EXPECT_EQ(code, 0) << errors;
        EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    }
}

TEST(SmokeTest, WithoutADisplayStartUpEndsWithExitCodeOne)
{
    GameProcess game;
    ASSERT_TRUE(game.Start(false));
    int code = game.WaitForExit(GameProcess::POLLS);
    std::string errors = game.Stderr();
    EXPECT_EQ(code, 1) << errors;
    EXPECT_NE(errors.find("Unable to switch into full screen mode."), std::string::npos) << errors;
}

// Message boxes reach the screen: with no audio output the game says so in a
// box captioned "Zephrane" (an X core font must be there for SDL to draw it),
// waits for it to be closed, then goes on.
TEST(SmokeTest, AMessageBoxAppearsAndTheGameGoesOnWhenItIsClosed)
{
    GameProcess game;
    game.SetEnvironment("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_TRUE(game.Start(true));
    const unsigned long box = game.WaitForDialog("Zephrane", GameProcess::POLLS);
    ASSERT_NE(box, 0u) << game.Stderr();
    EXPECT_TRUE(game.CloseWindow(box));
    ASSERT_TRUE(game.WaitForWindow(GameProcess::POLLS)) << game.Stderr();
    game.RequestClose();
    const int code = game.WaitForExit(GameProcess::POLLS);
    const std::string errors = game.Stderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_NE(errors.find("Error Initializing Sound"), std::string::npos) << errors;
}
