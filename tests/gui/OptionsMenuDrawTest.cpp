#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/AssertionWatch.h"
#include "engine/input/Cursor.h"
#include "engine/input/KeyConfig.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/shell/menumode.h"
#include "engine/widgets/slidebar.h"
#include "engine/sound/sound.h"
#include "frontend/FrontEndMenus.h"
#include "frontend/MainMenu.h"
#include "frontend/OptionsMenu.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/WidgetArt.h"

namespace
{
// The real game window running the menu mode with the real menus, opened on
// the options menu, in a scratch folder of plain-colour art.
class OptionsMenuDrawTest : public ScratchFolder
{
protected:
    // The scratch folder has no sounds and no frame art: their reports are expected.
    const AssertionWatch m_expectedReports;

    // A point inside the radar piece, which starts on the first slot.
    static constexpr int PIECE_X = 410 + 5;
    static constexpr int PIECE_Y = 280 + 5;
    // Near the corners of the "Medium" and "Hard" buttons, clear of the labels.
    static constexpr int MEDIUM_X = 500 + 3;
    static constexpr int HARD_X = 650 + 3;
    static constexpr int DIFFICULTY_Y = 120 + 3;

    void SetUp() override
    {
        ScratchFolder::SetUp();
        ASSERT_TRUE(WidgetArt::Write());
        g_keyConfig.SetFile(PathOf("config.ini").c_str());
        MenuMode::SetMenuFactory(FrontEndMenus::Create);
        m_harness.SetModeFactory([](int) -> Mode* {
            auto* mode = new MenuMode;
            mode->Init(nullptr, Menu::CODE_OPTIONS_MENU);
            return mode;
        });
        ASSERT_TRUE(m_harness.Start());
        Pass(90);
    }

    void TearDown() override
    {
        m_harness.Stop();
        MenuMode::SetMenuFactory(nullptr);
        g_keyConfig.SetFile(nullptr);
        ScratchFolder::TearDown();
    }

    void Pass(int p_count = 1) { ASSERT_TRUE(m_harness.RunPasses(p_count)); }
    void Click(int p_x, int p_y)
    {
        g_cursor.GetPhysicalDesc()->SetPosition(p_x, p_y);
        Pass();
        m_harness.MouseButton(SDL_BUTTON_LEFT, true);
        Pass(2);
        m_harness.MouseButton(SDL_BUTTON_LEFT, false);
        Pass(2);
        // The cursor leaves, so that the next frame shows what lies under it.
        g_cursor.GetPhysicalDesc()->SetPosition(1000, 5);
        Pass();
    }
    void ClickColumn(int p_button)
    {
        Click(PreGameMenu::BUTTON_X + 5, PreGameMenu::BUTTON_TOP + PreGameMenu::BUTTON_SPACING * p_button + 5);
    }
    MenuMode& Menus() { return *static_cast<MenuMode*>(m_harness.App().GetMode()); }
    OptionsMenu* Options() { return dynamic_cast<OptionsMenu*>(Menus().GetMenu(0)); }
    bool Is(GuiHarness::Pixel p_pixel, Rgb p_colour)
    {
        return p_pixel.r == p_colour.r && p_pixel.g == p_colour.g && p_pixel.b == p_colour.b;
    }

    GuiHarness m_harness;
};

TEST_F(OptionsMenuDrawTest, ColourBarsTintThePreviewUntilTheMenuOpensAgain)
{
    ASSERT_NE(Options(), nullptr);
    GuiHarness::Pixel piece = m_harness.ReadPixel(PIECE_X, PIECE_Y);
    EXPECT_EQ(piece.r, 255);
    EXPECT_EQ(piece.g, 255);
    EXPECT_TRUE(Is(m_harness.ReadPixel(MEDIUM_X, DIFFICULTY_Y), WidgetArt::BUTTON_DOWN));
    EXPECT_TRUE(Is(m_harness.ReadPixel(HARD_X, DIFFICULTY_Y), WidgetArt::BUTTON_UP));

    static_cast<SlideBar*>(Options()->GetObject(OptionsMenu::ID_FIRST_COLOUR_BAR))->SetValue(0);
    Click(HARD_X, DIFFICULTY_Y);
    piece = m_harness.ReadPixel(PIECE_X, PIECE_Y);
    EXPECT_EQ(piece.r, 0) << "red taken out";
    EXPECT_EQ(piece.g, 255);
    EXPECT_TRUE(Is(m_harness.ReadPixel(HARD_X, DIFFICULTY_Y), WidgetArt::BUTTON_DOWN));
    EXPECT_TRUE(Is(m_harness.ReadPixel(MEDIUM_X, DIFFICULTY_Y), WidgetArt::BUTTON_UP));

    // Cancel brings a new main menu, whose Options opens a fresh options menu.
    ClickColumn(OptionsMenu::BUTTON_CANCEL);
    Pass(90);
    ASSERT_EQ(Menus().GetNumMenus(), 1);
    ASSERT_NE(dynamic_cast<MainMenu*>(Menus().GetMenu(0)), nullptr);
    ClickColumn(MainMenu::BUTTON_OPTIONS);
    Pass(90);
    ASSERT_NE(Options(), nullptr);
    piece = m_harness.ReadPixel(PIECE_X, PIECE_Y);
    EXPECT_EQ(piece.r, 255);
    EXPECT_TRUE(Is(m_harness.ReadPixel(MEDIUM_X, DIFFICULTY_Y), WidgetArt::BUTTON_DOWN));
    EXPECT_TRUE(Is(m_harness.ReadPixel(HARD_X, DIFFICULTY_Y), WidgetArt::BUTTON_UP));
}

TEST_F(OptionsMenuDrawTest, ResolutionButtonRecreatesTheWindowAndTheMenuGoesOn)
{
    ClickColumn(2);
    SDL_Window* before = SDL_GL_GetCurrentWindow();
    ASSERT_NE(before, nullptr);
    const Uint32 oldWindow = SDL_GetWindowID(before);
    // "800x600" is the fifth button, stacked 10 apart.
    Click(450 + 3, 125 + 4 * (WidgetArt::BUTTON_HEIGHT + 10) + 3);
    SDL_Window* after = SDL_GL_GetCurrentWindow();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(SDL_GetWindowID(after), oldWindow);
    Pass(2);
    ASSERT_NE(Options(), nullptr);
    EXPECT_EQ(Options()->GetCurrentScreen(), OptionsMenu::SCREEN_VIDEO);
    EXPECT_TRUE(Is(m_harness.ReadPixel(450 + 3, 125 + 3), WidgetArt::BUTTON_UP));

    // "1024x768" puts the display back for whatever runs next.
    Click(450 + 3, 125 + 3 * (WidgetArt::BUTTON_HEIGHT + 10) + 3);
    EXPECT_EQ(m_harness.App().GetWidth(), 1024);
    EXPECT_EQ(m_harness.App().GetHeight(), 768);
}

TEST_F(OptionsMenuDrawTest, AudioKeepsTheVolumeUntilTheBarMoves)
{
    ASSERT_NE(g_soundSystem, nullptr);
    const int mixer = Mix_Volume(-1, -1);
    ClickColumn(3);
    Pass(3);
    EXPECT_EQ(g_soundSystem->GetVolume(), 0);
    EXPECT_EQ(Mix_Volume(-1, -1), mixer);
    // A click at the middle of the track moves the knob there.
    Click(300 + WidgetArt::TRACK_LENGTH * 5 / 2 / 2, 300 + 2);
    auto* bar = static_cast<SlideBar*>(Options()->GetObject(OptionsMenu::ID_VOLUME));
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->GetValue(), OptionsMenu::VOLUME_FULL);
    EXPECT_EQ(g_soundSystem->GetVolume(), OptionsMenu::VolumeOfBar(bar->GetValue()));
    EXPECT_LT(Mix_Volume(-1, -1), mixer);
}
}
