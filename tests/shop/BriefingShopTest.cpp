/*
 * Drives the briefing's shop button end to end. The briefing opens the shop through the factory
 * installed in SetUp, a purchase in that shop changes the global player, and Done closes the shop
 * and writes the pilot file that a fresh PlayerShip then loads back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShopFixture.h"
#include "engine/input/Cursor.h"
#include "engine/draw/PhysicalDesc.h"
#include "frontend/ShopScreen.h"
#include "support/TestShop.h"
#include "world/modes/BriefingMode.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

namespace
{
// The briefing of a one-mission campaign whose mission names the fixture's
// shop, with the shop factory the game's entry point hands it. The briefing
// reads the game's own cursor, which here reads the rig's mouse.
class BriefingShop : public ShopFixture
{
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        g_mission.SetFile(TestShop::CAMPAIGN_FILE);
        // The global cursor is loaded once for the whole run. Later tests only point it at this
        // rig's mouse, and TearDown detaches it again.
        if (!g_cursor.IsLoaded())
            g_cursor.Load("cursor", 0.0f, 0.0f, TheMouse());
        else
            g_cursor.SetMouse(TheMouse());
        BriefingMode::SetShopFactory(TestShop::MakeScreen);
    }
    void TearDown() override
    {
        // TearDown undoes SetUp in reverse order, so later tests get no stale factory, mouse or
        // campaign file.
        BriefingMode::SetShopFactory(nullptr);
        g_cursor.ForgetMouse(TheMouse());
        g_mission.SetFile(nullptr);
        ShopFixture::TearDown();
    }

    // A full click takes two frames, one for the press and one for the release, and each frame is
    // polled, updated and drawn. The code returned is the one from the release frame.
    int ClickOn(BriefingMode& p_briefing, int p_x, int p_y)
    {
        g_cursor.GetPhysicalDesc()->SetPosition(p_x, p_y);
        Press();
        Poll();
        int code = p_briefing.Update(FRAME_SECONDS);
        p_briefing.Draw();
        Release();
        Poll();
        code = p_briefing.Update(FRAME_SECONDS);
        p_briefing.Draw();
        return code;
    }
};

TEST_F(BriefingShop, ShopOpensTheMissionsShopAndDoneComesBackSaved)
{
    BriefingMode briefing;
    ASSERT_TRUE(briefing.Init(nullptr));
    EXPECT_FALSE(briefing.IsShopOpen());
    // The shop button's click returns 6 and leaves the shop open; the shop then uses the global
    // player and cursor.
    EXPECT_EQ(ClickOn(briefing, 710, 685), 6);
    ASSERT_TRUE(briefing.IsShopOpen());
    EXPECT_EQ(ShopScreen::GetPlayer(), g_player.get());
    EXPECT_EQ(ShopScreen::GetCursor(), &g_cursor);
    // Bullets from the open shop, then "Done".
    g_player->GetProfile().SetMoney(600);
    ClickOn(briefing, 845, 115 + 305);
    // The purchase costs 500 of the 600 and leaves 600 bullets.
    EXPECT_EQ(g_player->GetMoney(), 100);
    EXPECT_EQ(g_player->GetBullets(), 600);
    EXPECT_EQ(ClickOn(briefing, 855, 685), 6);
    EXPECT_FALSE(briefing.IsShopOpen()) << "the briefing is back";
    ASSERT_TRUE(std::filesystem::exists("Saves/pilot.sav"));
    PlayerShip fresh(&g_mission);
    // The save checked as Saves/pilot.sav is read back through a path with a backslash.
    fresh.LoadProfile("Saves\\pilot.sav");
    EXPECT_EQ(fresh.GetMoney(), 100);
    EXPECT_EQ(fresh.GetBullets(), 600);
    EXPECT_STREQ(fresh.GetProfile().GetMission(), "One") << "saved at the mission the shop came before";
}
} // namespace
