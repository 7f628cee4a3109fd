#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "GameProcess.h"
#include "engine/Application.h"
#include "engine/InputSystem.h"
#include "engine/KeyConfig.h"
#include "engine/pregamemenu.h"
#include "frontend/MainMenu.h"
#include "platform/Bitmap.h"
#include "support/TempFolder.h"
#include "world/PauseMenu.h"
#include "world/PilotProfile.h"

namespace
{
// One mouse count moves the game's cursor this far.
constexpr int CURSOR_SCALE = 2;
// The usual bound of a wait, doubled: the sanitizer build draws a frame, and
// loads a mission, many times slower.
constexpr int BOUND = 2 * GameProcess::POLLS;
// Where the briefing puts its "Start Mission" button, top left.
constexpr int START_MISSION_X = 850;
constexpr int START_MISSION_Y = 680;
// The radar and the status panel stand in the top corners of the mission's
// screen; these points show their plain steel, clear of captions and bars.
constexpr int RADAR_STEEL_X = 130;
constexpr int RADAR_STEEL_Y = 12;
constexpr int STATUS_STEEL_X = 8;
constexpr int STATUS_STEEL_Y = 30;
// The HUD stands the status panel this far into the radar's width from the
// right edge.
constexpr int STATUS_OVERLAP = 96;

struct Size
{
    int m_width = 0;
    int m_height = 0;
};

// The real game in a copy of the generated data folder, driven at the X
// server like a player would.
class FrontEndSmokeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::copy(ZEP_DATA_DIR, m_folder.Path(), std::filesystem::copy_options::recursive);
        m_game.SetFolder(m_folder.Path().string());
    }

    // Polls until the screen at a logical point shows the colour of a
    // bitmap's pixel (textures are filtered: a little either way counts).
    bool WaitForPixel(int p_x, int p_y, const char* p_bitmap, int p_bx, int p_by, int p_polls = BOUND)
    {
        uint8_t want[3];
        if (!GameProcess::BitmapPixel((m_folder.Path() / p_bitmap).string(), p_bx, p_by, want))
            return false;
        for (int poll = 0; poll < p_polls; ++poll)
        {
            uint8_t got[3] = {0, 0, 0};
            if (m_game.ReadScreenPixel(p_x, p_y, got) && std::abs(got[0] - want[0]) <= 8 &&
                std::abs(got[1] - want[1]) <= 8 && std::abs(got[2] - want[2]) <= 8)
                return true;
            if (m_game.HasEnded())
                return false;
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
        }
        return false;
    }
    // Clicks a point until p_done holds: a busy machine may let a click slip
    // between two frames, or the button it aims at may still bounce. Each try
    // starts the cursor from the corner again; the tries together wait the
    // bound.
    template <typename Done>
    bool ClickUntil(int p_x, int p_y, Done p_done)
    {
        constexpr int TRIES = 10;
        for (int attempt = 0; attempt < TRIES; ++attempt)
        {
            HomeCursor();
            ClickAt(p_x, p_y);
            if (p_done(BOUND / TRIES))
                return true;
        }
        return false;
    }
    // ... until the screen shows a bitmap's pixel at another point.
    bool ClickUntil(int p_x, int p_y, int p_wantX, int p_wantY, const char* p_bitmap, int p_bx, int p_by)
    {
        return ClickUntil(p_x, p_y,
                          [&](int p_polls) { return WaitForPixel(p_wantX, p_wantY, p_bitmap, p_bx, p_by, p_polls); });
    }
    bool WaitForFile(const std::filesystem::path& p_file, int p_polls)
    {
        for (int poll = 0; poll < p_polls && !std::filesystem::exists(p_file); ++poll)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
        return std::filesystem::exists(p_file);
    }
    bool WaitForEnd(int p_polls)
    {
        for (int poll = 0; poll < p_polls && !m_game.HasEnded(); ++poll)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
        return m_game.HasEnded();
    }
    // The ribbon of the menus shows down the left edge.
    bool WaitForMenus() { return WaitForPixel(150, 700, "Art/ribbon.bmp", 150, 30); }

    // The cursor from wherever it is to the top-left corner, then to a point.
    void HomeCursor()
    {
        m_game.MoveBy(-2000, -2000);
        m_x = 0;
        m_y = 0;
    }
    void ClickAt(int p_x, int p_y)
    {
        m_game.MoveBy((p_x - m_x) / CURSOR_SCALE, (p_y - m_y) / CURSOR_SCALE);
        m_x += (p_x - m_x) / CURSOR_SCALE * CURSOR_SCALE;
        m_y += (p_y - m_y) / CURSOR_SCALE * CURSOR_SCALE;
        m_game.LeftButton(true);
        m_game.LeftButton(false);
    }
    Size SizeOf(const char* p_bitmap) const
    {
        Bitmap bitmap;
        if (!bitmap.Load((m_folder.Path() / p_bitmap).string().c_str()))
            return {};
        return {bitmap.GetWidth(), bitmap.GetHeight()};
    }

    TempFolder m_folder;
    GameProcess m_game;
    int m_x = 0;
    int m_y = 0;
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

    ASSERT_TRUE(m_game.Start(true));
    ASSERT_TRUE(m_game.WaitForWindow(BOUND)) << m_game.Stderr();
    ASSERT_TRUE(m_game.Focus());

    // A key skips the logos.
    m_game.Key(XK_space);
    ASSERT_TRUE(WaitForMenus()) << m_game.Stderr();

    // "Single", the first button of the column, once it has dropped in,
    // opens the single-player menu with its Execute button bottom right.
    const Size button = SizeOf("Art/button_up.bmp");
    ASSERT_GT(button.m_width, 20);
    const auto columnY = [](int p_button) { return PreGameMenu::BUTTON_TOP + p_button * PreGameMenu::BUTTON_SPACING; };
    ASSERT_TRUE(
        WaitForPixel(PreGameMenu::BUTTON_X + 10, columnY(MainMenu::BUTTON_SINGLE) + 16, "Art/button_up.bmp", 10, 16));
    const int executeX = Application::SCREEN_WIDTH - button.m_width - 6 + 10;
    const int executeY = Application::SCREEN_HEIGHT - button.m_height - 6 + 16;
    ASSERT_TRUE(ClickUntil(PreGameMenu::BUTTON_X + 20, columnY(MainMenu::BUTTON_SINGLE) + 10, executeX, executeY,
                           "Art/button_up.bmp", 10, 16))
        << m_game.Stderr();
    HomeCursor();

    // The name box holds the last portrait's name: clear it, type another.
    for (int i = 0; i < 30; ++i)
        m_game.Key(XK_BackSpace);
    m_game.Type("Tester");
    const std::filesystem::path save = m_folder.Path() / "Saves" / "Tester0.sav";
    // A second click, should the first have been slow to show, meets the
    // briefing, where nothing stands at that point.
    ASSERT_TRUE(ClickUntil(executeX, executeY, [&](int p_polls) { return WaitForFile(save, p_polls); })) << [&] {
        std::string files;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / "Saves"))
            files += entry.path().filename().string() + " ";
        return files;
    }();
    PilotProfile profile(save.string().c_str());
    // The game may still be writing: the file is replaced whole, so a read
    // sees all of it or nothing.
    ASSERT_TRUE(profile.Load(nullptr));
    EXPECT_STREQ(profile.GetPilotName(), "Tester");

    // The briefing shows its "Start Mission"; the mission's screen shows the
    // radar top left and the status panel top right.
    ASSERT_TRUE(WaitForPixel(START_MISSION_X + 10, START_MISSION_Y + 16, "Art/button_up.bmp", 10, 16))
        << m_game.Stderr();
    const Size radar = SizeOf("Art/hudradar.bmp");
    const int statusX = Application::SCREEN_WIDTH - radar.m_width + STATUS_OVERLAP;
    ASSERT_TRUE(ClickUntil(START_MISSION_X + 20, START_MISSION_Y + 10, RADAR_STEEL_X, RADAR_STEEL_Y, "Art/hudradar.bmp",
                           RADAR_STEEL_X, RADAR_STEEL_Y))
        << m_game.Stderr();
    EXPECT_TRUE(
        WaitForPixel(statusX + STATUS_STEEL_X, STATUS_STEEL_Y, "Art/hudstats.bmp", STATUS_STEEL_X, STATUS_STEEL_Y));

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
    const int exitY = columnY(MainMenu::BUTTON_EXIT);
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
// written, the game says so in its box and goes on, and no temporary file
// is left behind.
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
    EXPECT_EQ(m_game.WaitForExit(BOUND), 0) << m_game.Stderr();
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / MainMenu::TWO_PLAYER_FOLDER))
    {
        if (entry.path().filename().string().find(".sav") != std::string::npos)
            left += entry.path().filename().string() + " ";
    }
    EXPECT_EQ(left, "");
}
}
