/*
 * Tests BriefingMode's layout and its scoreboard on the widget rig. The fixture writes a
 * two-mission campaign, makes the second mission current and creates a player ship for it.
 * TearDown clears the mission file, the player, the multiplayer and current-player globals and the
 * kill tally, so none of them carries into later tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/AssertionWatch.h"
#include "support/WidgetRig.h"
#include "engine/input/Cursor.h"
#include "engine/widgets/button.h"
#include "world/modes/BriefingMode.h"
#include "world/ships/KillTally.h"
#include "world/campaign/Mission.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

namespace
{
// A campaign of two missions, the second one current.
class BriefingModeTest : public WidgetRig
{
protected:
    // The rig drives its own cursor; the game's cursor has no mouse here and reports it.
    const AssertionWatch m_expectedReports;

    void SetUp() override
    {
        WidgetRig::SetUp();
        MakeFile("camp.ini", "[Entry]\nFirstMission=First\n[First]\nBrief=Fly first.\nShop=first.shp\n"
                             "[Second]\nBrief=Fly second.\nShop=second.shp\n");
        g_mission.SetFile("camp.ini");
        // Loading by name makes Second current without going through the campaign's FirstMission.
        g_mission.LoadMission("Second");
        g_player = std::make_unique<PlayerShip>(&g_mission);
    }
    void TearDown() override
    {
        g_mission.SetFile(nullptr);
        g_player.reset();
        g_multiplayer = 0;
        g_currentPlayer = 0;
        g_killTally.Reset();
        WidgetRig::TearDown();
    }
};

TEST_F(BriefingModeTest, ShowsTheBriefingTakenWhenItStartsAndItsThreeButtons)
{
    BriefingMode briefing;
    briefing.Init(nullptr);
    EXPECT_STREQ(briefing.GetBriefingText().GetText(), "Fly second.");
    EXPECT_DOUBLE_EQ(briefing.GetBriefingText().GetX(), 250.0);
    // The buttons stand right to left, 145 apart: Start at 850, Shop at 705 and Quit at 560, all
    // at y 680.
    const struct
    {
        Button* button;
        const char* text;
        double x;
    } buttons[] = {{briefing.GetStartButton(), "Start Mission", 850},
                   {briefing.GetShopButton(), "Shop", 705},
                   {briefing.GetQuitButton(), "Quit", 560}};
    for (const auto& b : buttons)
    {
        ASSERT_NE(b.button, nullptr);
        EXPECT_STREQ(b.button->GetText(), b.text);
        EXPECT_DOUBLE_EQ(b.button->GetX(), b.x);
        EXPECT_DOUBLE_EQ(b.button->GetY(), 680.0);
    }
    // The text is taken once: a later mission change shows at the next briefing.
    g_mission.LoadFirstMission();
    EXPECT_STREQ(briefing.GetBriefingText().GetText(), "Fly second.");
    BriefingMode next;
    next.Init(nullptr);
    EXPECT_STREQ(next.GetBriefingText().GetText(), "Fly first.");
    // A new briefing starts with the shop closed.
    EXPECT_FALSE(next.IsShopOpen());
}

TEST_F(BriefingModeTest, TheScoreboardReadsTheTallyAndTheSavedProfiles)
{
    // Player one's profile is saved with $1500; player two's is never written.
    PilotProfile one("multiplayer/player1.sav");
    one.SetMoney(1500);
    // Writing a file inside multiplayer makes that folder exist before the profile is saved there.
    MakeFile("multiplayer/keep");
    ASSERT_TRUE(one.Save(nullptr));
    g_killTally.Reset();
    // One kill goes to player 1, then SwitchPlayer, then two kills to player 2, which gives the 1
    // and 2 expected below.
    g_killTally.AddKill();
    g_killTally.SwitchPlayer();
    g_killTally.AddKill();
    g_killTally.AddKill();
    g_currentPlayer = 1;
    // A default profile supplies the money a new pilot starts with, and player two's column is
    // compared against it.
    const PilotProfile fresh;
    Scoreboard board;
    EXPECT_STREQ(board.GetText(), "Scoreboard");
    const char* expected[2][3] = {{"Player 1", "$1500", "1"}, {"Player 2", nullptr, "2"}};
    for (int i = 0; i < 2; ++i)
    {
        const Scoreboard::ScoreColumn& column = board.GetColumn(i);
        EXPECT_STREQ(column.m_name.GetText(), expected[i][0]);
        // A profile that is not there shows a new pilot's money.
        const std::string money = expected[i][1] != nullptr ? expected[i][1] : "$" + std::to_string(fresh.GetMoney());
        EXPECT_EQ(std::string(column.m_money.m_value.GetText()), money);
        EXPECT_STREQ(column.m_kills.m_value.GetText(), expected[i][2]);
        EXPECT_STREQ(column.m_kills.m_label.GetText(), "Kills:");
        // The columns are 200 apart: money at 460 and 660, names at 360 and 560.
        EXPECT_DOUBLE_EQ(column.m_money.m_value.GetX(), 460.0 + 200 * i);
        // The kills' digits stand under the money's, behind its "$".
        EXPECT_GT(column.m_kills.m_value.GetX(), column.m_money.m_value.GetX());
        EXPECT_DOUBLE_EQ(column.m_name.GetX(), 360.0 + 200 * i);
    }
}
}
