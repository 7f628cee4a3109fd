/*
 * Drives a pause menu through simulated clicks, checking its fade, its four-button column, and how
 * Objectives, Options, Main Menu and Exit hand on control. SetUp writes the button and background
 * art and a two-mission campaign, then loads the second mission. It also installs a factory so the
 * Options button builds a SlidingMenu, and TearDown clears both before the rig's own teardown. The
 * click helpers update the menu once after every rig frame, so the menu sees the move, the press
 * and the release as separate states.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/WidgetRig.h"
#include "content/BmpWriter.h"
#include "content/RgbImage.h"
#include "engine/widgets/button.h"
#include "world/campaign/Mission.h"
#include "world/hud/ObjectivesWindow.h"
#include "world/modes/PauseMenu.h"

namespace
{
// An options menu that finishes its slide-out after three updates.
class SlidingMenu : public Menu
{
public:
    // Every construction bumps s_built, so a test can see whether, and how often, the pause menu
    // asked the factory for an options menu.
    explicit SlidingMenu(Cursor* p_cursor) : Menu(p_cursor) { ++s_built; }
    bool Init() override { return true; }
    // m_updates is raised before the compare, so the first two updates answer CODE_STAY (1, 2) and
    // the third answers CODE_DONE.
    int Update(float) override { return ++m_updates >= 3 ? CODE_DONE : CODE_STAY; }
    int m_updates = 0;
    static int s_built;
};
int SlidingMenu::s_built = 0;

// Matches the factory shape PauseMenu::SetOptionsFactory takes; the new menu goes to the caller
// through the unique_ptr.
std::unique_ptr<Menu> MakeSlidingMenu(Cursor* p_cursor)
{
    return std::make_unique<SlidingMenu>(p_cursor);
}

class PauseMenuTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        // The pause menu's own button pair and a background four buttons fit on.
        std::filesystem::copy_file("art/button_up.bmp", "art/button_up2.bmp");
        std::filesystem::copy_file("art/button_down.bmp", "art/button_down2.bmp");
        // A solid 300 x 280 background, written before any PauseMenu is constructed in a test.
        ASSERT_TRUE(BmpWriter::Write24("art/menugreenbg.bmp", RgbImage(300, 280, {20, 90, 40})));
        // Two missions with distinct briefings, starting at First; SetUp then loads Second, so a
        // restart back to First can be seen.
        MakeFile("camp.ini", "[Entry]\nFirstMission=First\n[First]\nBrief=One\nWin1=dead x Second\n"
                             "[Second]\nBrief=Two\n");
        g_mission.SetFile("camp.ini");
        g_mission.LoadMission("Second");
        PauseMenu::SetOptionsFactory(MakeSlidingMenu);
        // Reset after the factory is installed, so each test counts builds from zero.
        SlidingMenu::s_built = 0;
    }
    void TearDown() override
    {
        // Cleared so nothing after this fixture builds SlidingMenu through a leftover factory.
        PauseMenu::SetOptionsFactory(nullptr);
        g_mission.SetFile(nullptr);
        WidgetRig::TearDown();
    }

    // A full click on a point, the menu updated each frame; the last code.
    int ClickAt(PauseMenu& p_menu, int p_x, int p_y)
    {
        At(p_x, p_y);
        Frame({});
        // The codes from the move and press frames are dropped; only the update after the release
        // frame is returned.
        p_menu.Update(FRAME_SECONDS);
        Press();
        Frame({});
        p_menu.Update(FRAME_SECONDS);
        Release();
        Frame({});
        return p_menu.Update(FRAME_SECONDS);
    }
    int Click(PauseMenu& p_menu, int p_button)
    {
        Button* button = p_menu.GetButton(p_button);
        // Aims 3 pixels inside the button's top-left corner, so the cursor lands on the button and
        // not on its edge.
        return ClickAt(p_menu, static_cast<int>(button->GetX()) + 3, static_cast<int>(button->GetY()) + 3);
    }
};

TEST_F(PauseMenuTest, DarkensOneStepAFrameAndStartsOverAtEachOpening)
{
    // A null objectives window is enough when the Objectives button is never clicked.
    PauseMenu menu(TheCursor(), nullptr);
    EXPECT_FALSE(menu.IsOpen());
    menu.Toggle();
    EXPECT_TRUE(menu.IsOpen());
    // A 3 s update still raises alpha by only 1, so the darkening counts updates, not elapsed
    // time.
    menu.Update(3.0f);
    EXPECT_EQ(menu.GetAlpha(), 1);
    // After many more updates the alpha stops at ALPHA_LIMIT instead of climbing past it.
    for (int i = 0; i < 250; ++i)
        menu.Update(FRAME_SECONDS);
    EXPECT_EQ(menu.GetAlpha(), PauseMenu::ALPHA_LIMIT);
    // Closing resets alpha to 0, so the next opening darkens again from the start.
    menu.Toggle();
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(menu.GetAlpha(), 0);
}

TEST_F(PauseMenuTest, ButtonsStandInAColumnOverTheBackgroundFromTheFirstOpening)
{
    PauseMenu menu(TheCursor(), nullptr);
    // No buttons exist before the first Toggle; after an open and a close all four are there.
    EXPECT_EQ(menu.GetNumInputObjects(), 0);
    menu.Toggle();
    menu.Toggle();
    ASSERT_EQ(menu.GetNumInputObjects(), 4);
    const char* texts[] = {"Objectives", "Options", "Main Menu", "Exit"};
    for (int i = 0; i < 4; ++i)
    {
        Button* button = menu.GetButton(i);
        EXPECT_STREQ(button->GetText(), texts[i]);
        // Button i sits (i + 1) x 1.5 button heights below the background's top; for 20-pixel
        // buttons that is +30 for button 0 and +120 for button 3.
        EXPECT_DOUBLE_EQ(button->GetY(), menu.GetBackgroundY() + (i + 1) * button->GetHeight() * 1.5);
    }
}

TEST_F(PauseMenuTest, ObjectivesAndOptionsTakeThePlaceOfTheButtonsUntilDone)
{
    ObjectivesWindow window(TheCursor());
    PauseMenu menu(TheCursor(), &window);
    menu.Toggle();
    // Both child views answer 6 on the click that opens them and again on the update where they
    // finish.
    EXPECT_EQ(Click(menu, PauseMenu::OBJECTIVES), 6);
    EXPECT_TRUE(menu.IsShowingObjectives());
    // Closing keeps it for the next opening.
    menu.Toggle();
    menu.Toggle();
    EXPECT_TRUE(menu.IsShowingObjectives());
    Button& ok = window.GetOkButton();
    // Aimed at the window's own OK button, not at one of the pause menu's buttons.
    EXPECT_EQ(ClickAt(menu, static_cast<int>(ok.GetX()) + 3, static_cast<int>(ok.GetY()) + 3), 6);
    EXPECT_FALSE(menu.IsShowingObjectives());

    EXPECT_EQ(Click(menu, PauseMenu::OPTIONS), 6);
    // One click builds exactly one SlidingMenu through the factory installed in SetUp.
    EXPECT_EQ(SlidingMenu::s_built, 1);
    EXPECT_TRUE(menu.IsShowingOptions());
    // SlidingMenu finishes on its third update, and it is the third update after the click that
    // ends it, so the click's release update did not update the new options menu.
    menu.Update(FRAME_SECONDS);
    menu.Update(FRAME_SECONDS);
    EXPECT_TRUE(menu.IsShowingOptions());
    EXPECT_EQ(menu.Update(FRAME_SECONDS), 6);
    EXPECT_FALSE(menu.IsShowingOptions());
}

TEST_F(PauseMenuTest, MainMenuStartsTheCampaignOverAndExitQuits)
{
    {
        // Scoped so this menu is destroyed before the second one is made.
        PauseMenu menu(TheCursor(), nullptr);
        menu.Toggle();
        // Exit answers 7 and leaves the loaded mission, Second, as it was.
        EXPECT_EQ(Click(menu, PauseMenu::EXIT), 7);
        EXPECT_EQ(g_mission.GetMissionName(), "Second");
    }
    PauseMenu menu(TheCursor(), nullptr);
    menu.Toggle();
    // Main Menu answers 0 and reloads the campaign's FirstMission, First, whose briefing is One.
    EXPECT_EQ(Click(menu, PauseMenu::MAIN_MENU), 0);
    EXPECT_EQ(g_mission.GetMissionName(), "First");
    EXPECT_EQ(g_mission.GetBriefing(), "One");
}
}
