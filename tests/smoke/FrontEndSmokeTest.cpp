#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "GameProcess.h"
#include "platform/Bitmap.h"
#include "support/TempFolder.h"
#include "world/PilotProfile.h"

namespace
{
// One mouse count moves the game's cursor this far.
constexpr int CURSOR_SCALE = 2;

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
    bool WaitForPixel(int p_x, int p_y, const char* p_bitmap, int p_bx, int p_by, int p_polls = GameProcess::POLLS)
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
    bool WaitForFile(const std::filesystem::path& p_file)
    {
        for (int poll = 0; poll < GameProcess::POLLS && !std::filesystem::exists(p_file); ++poll)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
        return std::filesystem::exists(p_file);
    }
    // Clicks a point until the screen shows a bitmap's pixel at another: a
    // busy machine may let a click slip between two frames. Each try starts
    // the cursor from the corner again.
    bool ClickUntil(int p_x, int p_y, int p_wantX, int p_wantY, const char* p_bitmap, int p_bx, int p_by)
    {
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            HomeCursor();
            ClickAt(p_x, p_y);
            if (WaitForPixel(p_wantX, p_wantY, p_bitmap, p_bx, p_by, GameProcess::POLLS / 10))
                return true;
        }
        return false;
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
    // Both logos take about ten seconds; the bound is three times that.
    EXPECT_TRUE(WaitForMenus()) << m_game.Stderr();
    m_game.RequestClose();
    EXPECT_EQ(m_game.WaitForExit(GameProcess::POLLS), 0) << m_game.Stderr();
    const std::string errors = m_game.Stderr();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Error Initializing Sound"), std::string::npos) << errors;
}

TEST_F(FrontEndSmokeTest, NewPilotFromTheMainMenuReachesTheBriefing)
{
    ASSERT_TRUE(m_game.Start(true));
    ASSERT_TRUE(m_game.WaitForWindow(GameProcess::POLLS)) << m_game.Stderr();
    ASSERT_TRUE(m_game.Focus());

    // A key skips the logos.
    m_game.Key(XK_space);
    ASSERT_TRUE(WaitForMenus()) << m_game.Stderr();

    // "Single", the first button of the column, once it has dropped in,
    // opens the single-player menu with its Execute button bottom right.
    ASSERT_TRUE(WaitForPixel(15 + 10, 210 + 16, "Art/button_up.bmp", 10, 16));
    const int executeX = 1024 - 128 - 6 + 10;
    const int executeY = 768 - 32 - 6 + 16;
    ASSERT_TRUE(ClickUntil(15 + 20, 210 + 10, executeX, executeY, "Art/button_up.bmp", 10, 16)) << m_game.Stderr();
    HomeCursor();

    // The name box holds the last portrait's name: clear it, type another.
    for (int i = 0; i < 30; ++i)
        m_game.Key(XK_BackSpace);
    m_game.Type("Tester");
    ClickAt(executeX, executeY);

    const std::filesystem::path save = m_folder.Path() / "Saves" / "Tester0.sav";
    ASSERT_TRUE(WaitForFile(save)) << [&] {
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

    m_game.RequestClose();
    EXPECT_EQ(m_game.WaitForExit(GameProcess::POLLS), 0) << m_game.Stderr();
}
}
