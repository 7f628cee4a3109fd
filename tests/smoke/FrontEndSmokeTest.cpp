#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "FrontEndHand.h"
#include "GameProcess.h"
#include "engine/shell/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyConfig.h"
#include "engine/widgets/pregamemenu.h"
#include "frontend/MainMenu.h"
#include "world/modes/PauseMenu.h"
#include "world/ships/PilotProfile.h"

namespace
{
// The real game in a copy of the generated data folder, driven at the X
// server like a player would.
class FrontEndSmokeTest : public ::testing::Test, protected FrontEndHand
{
};

// The game opens with the logo slides, fading in from black, and goes on to
// the main menu by itself, where a close request ends it with exit code 0.
TEST_F(FrontEndSmokeTest, TheLogosLeadToTheMainMenu)
{
    ASSERT_TRUE(m_game.Start(true));
    ASSERT_TRUE(m_game.WaitForWindow(GameProcess::POLLS)) << m_game.Stderr();
    bool shown = false;
    for (int poll = 0; poll < GameProcess::POLLS && !shown; ++poll)
    {
        shown = m_game.ScreenShowsSomething();
        if (!shown)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    EXPECT_TRUE(shown) << "the logo never appeared";
    // Both logos take about ten seconds; the bound is six times that.
    EXPECT_TRUE(WaitForMenus()) << m_game.Stderr();
    m_game.RequestClose();
    EXPECT_EQ(m_game.WaitForExit(GameProcess::POLLS), 0) << m_game.Stderr();
    const std::string errors = m_game.Stderr();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Error Initializing Sound"), std::string::npos) << errors;
}

// A player's whole way through the front end: a new pilot from the main
// menu, the briefing, the first mission, the pause menu back to the main
// menu, and "Exit".
TEST_F(FrontEndSmokeTest, NewPilotFliesTheFirstMissionAndLeavesThroughTheMenus)
{
    // The data folder has no key configuration of its own: the default
    // bindings hold, and MENU is the Escape key.
    KeyConfig keys((m_folder.Path() / "config.ini").string().c_str());
    ASSERT_EQ(KeyConfig::KeyName(keys.ReadBinding(InputSystem::MENU)), "ESCAPE");

    ASSERT_EQ(FlyFirstMission("Tester"), "");
    const std::filesystem::path save = m_folder.Path() / "Saves" / "Tester0.sav";
    PilotProfile profile(save.string().c_str());
    // The game may still be writing: the file is replaced whole, so a read
    // sees all of it or nothing.
    ASSERT_TRUE(profile.Load(nullptr));
    EXPECT_STREQ(profile.GetPilotName(), "Tester");
    // Beside the radar top left, the status panel top right.
    EXPECT_TRUE(WaitForStatusPanel());

    // MENU opens the pause menu: its buttons stand one above the other in
    // the middle of its backdrop, which is centred on the screen.
    const Size backdrop = SizeOf("Art/menugreenbg.bmp");
    const Size pill = SizeOf("Art/button_up2.bmp");
    ASSERT_GT(pill.m_width, 0);
    const int pauseX = (Application::SCREEN_WIDTH - backdrop.m_width) / 2 + backdrop.m_width / 2 - pill.m_width / 2;
    const int mainMenuY =
        (Application::SCREEN_HEIGHT - backdrop.m_height) / 2 + (PauseMenu::MAIN_MENU + 1) * pill.m_height * 3 / 2;
    // Inside the pill's rounded end, left of its caption.
    const int pillX = pill.m_height * 2 / 3;
    const int pillY = pill.m_height * 2 / 3;
    m_game.Key(XK_Escape);
    ASSERT_TRUE(WaitForPixel(pauseX + pillX, mainMenuY + pillY, "Art/button_up2.bmp", pillX, pillY)) << m_game.Stderr();

    // Its "Main Menu" brings the main menu back, where "Exit" ends the game.
    ASSERT_TRUE(ClickUntil(pauseX + pillX, mainMenuY + pillY, 150, 700, "Art/ribbon.bmp", 150, 30)) << m_game.Stderr();
    const int exitY = PreGameMenu::BUTTON_TOP + MainMenu::BUTTON_EXIT * PreGameMenu::BUTTON_SPACING;
    ASSERT_TRUE(WaitForPixel(PreGameMenu::BUTTON_X + 10, exitY + 16, "Art/button_up.bmp", 10, 16));
    EXPECT_TRUE(ClickUntil(PreGameMenu::BUTTON_X + 20, exitY + 10, [&](int p_polls) { return WaitForEnd(p_polls); }));
    EXPECT_EQ(m_game.WaitForExit(BOUND), 0) << m_game.Stderr();
    EXPECT_TRUE(std::filesystem::exists(save));
    // Every file of the generated data read on the way (art, sounds, part
    // files, the campaign's level and its enemies, the shop) loaded: no data
    // error was told, so none reached the log shown at exit.
    const std::string errors = m_game.Stderr();
    EXPECT_EQ(errors.find("ERROR!"), std::string::npos) << errors;
}

// Under a limit on the size of the files it writes (ulimit -f) a save fails
// like one on a full disk: the two new pilots of a two-player game cannot be
// written, the game says so in its box and goes on, tells the files and the
// reason at its end, and no temporary file is left behind.
TEST_F(FrontEndSmokeTest, ASaveBeyondTheFileSizeLimitShowsItsBoxAndTheGameGoesOn)
{
    m_game.SetFileSizeLimit(16);
    ASSERT_TRUE(m_game.Start(true));
    ASSERT_TRUE(m_game.WaitForWindow(BOUND)) << m_game.Stderr();
    ASSERT_TRUE(m_game.Focus());
    m_game.Key(XK_space);
    ASSERT_TRUE(WaitForMenus()) << m_game.Stderr();

    const int multiY = PreGameMenu::BUTTON_TOP + MainMenu::BUTTON_MULTIPLAYER * PreGameMenu::BUTTON_SPACING;
    ASSERT_TRUE(WaitForPixel(PreGameMenu::BUTTON_X + 10, multiY + 16, "Art/button_up.bmp", 10, 16));
    unsigned long box = 0;
    ASSERT_TRUE(ClickUntil(PreGameMenu::BUTTON_X + 20, multiY + 10, [&](int p_polls) {
        box = m_game.WaitForDialog("Error", p_polls);
        return box != 0 || m_game.HasEnded();
    })) << m_game.Stderr();
    ASSERT_FALSE(m_game.HasEnded()) << "the game ended in the save: " << m_game.WaitForExit(1);
    ASSERT_NE(box, 0u);
    EXPECT_TRUE(m_game.CloseWindow(box));

    // Back in the main menu, which a close request ends as usual.
    EXPECT_TRUE(WaitForMenus()) << m_game.Stderr();
    EXPECT_FALSE(m_game.HasEnded());
    m_game.RequestClose();
    // At its end the game shows what it could not save, a box for each file,
    // as for every data error. (Its standard error, a file here, is cut by
    // the same limit.)
    unsigned long closed = 0;
    int told = 0;
    for (int poll = 0; poll < BOUND && !m_game.HasEnded(); ++poll)
    {
        const unsigned long error = m_game.WaitForDialog("ERROR!", 1);
        if (error == 0 || error == closed)
        {
            m_game.WaitForNoWindow("ERROR!", 1);
            continue;
        }
        EXPECT_TRUE(m_game.CloseWindow(error));
        closed = error;
        ++told;
    }
    EXPECT_EQ(m_game.WaitForExit(BOUND), 0) << m_game.Stderr();
    EXPECT_GE(told, 1);
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / MainMenu::TWO_PLAYER_FOLDER))
    {
        if (entry.path().filename().string().find(".sav") != std::string::npos)
            left += entry.path().filename().string() + " ";
    }
    EXPECT_EQ(left, "");
}
}
