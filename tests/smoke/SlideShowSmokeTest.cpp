#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <unistd.h>

#include <X11/keysym.h>

#include "GameProcess.h"

namespace
{
// Points spread over the screen: the logo is full screen, so while it shows,
// some of them are not black.
bool ScreenShowsSomething(GameProcess& p_game)
{
    for (int y = 48; y < 768; y += 96)
    {
        for (int x = 64; x < 1024; x += 128)
        {
            uint8_t rgb[3] = {0, 0, 0};
            if (p_game.ReadScreenPixel(x, y, rgb) && rgb[0] + rgb[1] + rgb[2] > 30)
                return true;
        }
    }
    return false;
}
}

// The game opens with the logo slides, fading in from black; a key skips
// them, and with no menus to go to after them it ends with exit code 0.
TEST(SlideShowSmokeTest, TheGameShowsItsLogosAndAKeySkipsThem)
{
    GameProcess game;
    ASSERT_TRUE(game.Start(true));
    ASSERT_TRUE(game.WaitForWindow(GameProcess::POLLS)) << game.Stderr();

    bool shown = false;
    for (int poll = 0; poll < GameProcess::POLLS && !shown; ++poll)
    {
        shown = ScreenShowsSomething(game);
        if (!shown)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    EXPECT_TRUE(shown) << "the logo never appeared";

    ASSERT_TRUE(game.PressKey(XK_space));
    int code = game.WaitForExit(GameProcess::POLLS);
    std::string errors = game.Stderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Error Initializing Sound"), std::string::npos) << errors;
}
